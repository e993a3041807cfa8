#pragma once
// The help window's texts (F1): every key the program knows, then sections of explanation, and
// the words the read-aloud mode says that are never shown.

#include <span>
#include <string_view>

namespace zelmora::content {

/// One row of the help window's table of keys: the keys, in Latin letters as printed on the
/// keyboard, and what they do.
struct HelpKey {
  std::string_view keys;
  std::string_view action;
};

/// A section of the help window after the keys: a heading and its paragraphs. A new section is one
/// more entry of kHelpSections (help_texts.cpp).
struct HelpSection {
  std::string_view heading;
  std::span<const std::string_view> paragraphs;
};

extern const std::string_view kHelpTitle; // the help window's caption and first line
extern const std::string_view kHelpKeysHeading; // above the table of keys
extern const std::span<const HelpKey> kHelpKeys;
extern const std::span<const HelpSection> kHelpSections;
extern const std::string_view kHelpCloseButton;

// Read aloud.
extern const std::string_view kReadAloudUnavailable; // shown once when the mode cannot speak
// Said only, never shown, so written with every vowel already.
extern const std::string_view kSpokenReadAloudOn;
extern const std::string_view kSpokenFaster;
extern const std::string_view kSpokenSlower;
extern const std::string_view kSpokenFastest;
extern const std::string_view kSpokenSlowest;
extern const std::string_view kSpokenStatementNumber; // before a statement's row number
extern const std::string_view kSpokenTicked; // after a box that stands ticked

} // namespace zelmora::content
