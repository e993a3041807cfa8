// A randomised model check of the assessment rules. Seeded random sequences of what a student
// can do (rate boxes, pick and unpick items, press the next buttons, type and delete wishes, reach
// the summary once, ask for the result) run against the record and, step for step, against a small
// reference written here from the rules alone. After every step the two must agree (in full on
// what the step touched, by totals and counters elsewhere, in full every few steps) and the
// invariants the screens rely on must hold. A failing sequence is shrunk and printed with its seed.
//
// ZELMORA_MODEL_SEED (decimal or 0x-hex) replaces the fixed base seed, ZELMORA_MODEL_SEQUENCES
// the number of sequences, for exploration; the default run is the same every time.

#include "content/recommendations.h"
#include "core/assessment.h"
#include "core/choice_sheet.h"
#include "core/result.h"
#include "core/statement_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace zelmora {
namespace {

constexpr std::uint64_t kBaseSeed = 0x2F6D6F64656CULL;
constexpr int kSequences = 3000;
constexpr int kSteps = 200;

// ---------------------------------------------------------------------------------------------
// Random numbers: splitmix64 and plain modulo, so a seed gives the same sequence on every
// standard library (the distributions of <random> are not specified bit for bit).

std::uint64_t splitmix(std::uint64_t &state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

class Dice final {
public:
  explicit Dice(std::uint64_t seed) : m_state(seed) {}
  int below(int n) { return static_cast<int>(splitmix(m_state) % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }

private:
  std::uint64_t m_state;
};

std::uint64_t sequenceSeed(std::uint64_t base, int index) {
  std::uint64_t state = base ^ (static_cast<std::uint64_t>(index) * 0xD1B54A32D192ED03ULL);
  return splitmix(state);
}

// ---------------------------------------------------------------------------------------------
// The reference: the rules restated with ints, bools and optionals, sharing no code with the
// record. Group sizes are the catalogue's as a student counts them on the screens.

constexpr int kRows = 10;
constexpr int kLimit = 10;
constexpr std::array<int, 3> kBoxValue{0, 1, 3};
constexpr std::array<std::array<int, 4>, 2> kGroupSizes{{{12, 13, 9, 12}, {14, 15, 12, 13}}};
constexpr std::array<std::string_view, 2> kSheetName{"subjects", "jobs"};

/// Deliberately wrong readings of the pick rule, to show the check tells them from the right one.
enum class Rule { AsWritten, RefuseOnFreshCount, RefuseWithoutRecount };

char letter(int q) { return static_cast<char>('A' + q); }
std::string digits(int n) { return std::to_string(n); }
std::string digitsOr(std::optional<int> n) { return n ? digits(*n) : std::string(); }

/// Whether a text is exactly the plain digits of the number, or empty for no number.
bool shows(const std::string &text, std::optional<int> n) {
  static const std::array<std::string, 100> small = [] {
    std::array<std::string, 100> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::to_string(i);
    return t;
  }();
  if (!n) return text.empty();
  return *n >= 0 && *n < 100 ? text == small[static_cast<std::size_t>(*n)] : text == std::to_string(*n);
}

struct RefTest {
  std::array<int, kRows> rating; // 0, 1 or 3; -1 while the row is unanswered
  std::array<bool, kRows> marked{};
  bool clicked = false;

  RefTest() { rating.fill(-1); }

  int total() const {
    int sum = 0;
    for (const int r : rating)
      if (r > 0) sum += r;
    return sum;
  }
  // Clicking the box that holds the answer withdraws it; any other box becomes the answer.
  void click(int row, int value) {
    rating[static_cast<std::size_t>(row)] = rating[static_cast<std::size_t>(row)] == value ? -1 : value;
    clicked = true;
  }
  bool complete() {
    bool all = true;
    for (int row = 0; row < kRows; ++row) {
      if (rating[static_cast<std::size_t>(row)] < 0) {
        marked[static_cast<std::size_t>(row)] = true;
        all = false;
      }
    }
    return all;
  }
};

struct RefSheet {
  std::array<std::vector<char>, 4> items; // 1 = on
  std::array<int, 4> on{}; // items on per group, kept as items switch
  std::array<std::optional<int>, 4> counts; // empty until the group is first recounted
  std::optional<int> total; // empty until any group is first recounted

  explicit RefSheet(const std::array<int, 4> &sizes) {
    for (std::size_t g = 0; g < 4; ++g) items[g].assign(static_cast<std::size_t>(sizes[g]), 0);
  }
  bool isOn(int g, int i) const { return items[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] == 1; }
  void set(int g, int i, bool state) {
    if (isOn(g, i) == state) return;
    items[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = state ? 1 : 0;
    on[static_cast<std::size_t>(g)] += state ? 1 : -1;
  }
  int onIn(int g) const { return on[static_cast<std::size_t>(g)]; }
  int onAll() const { return on[0] + on[1] + on[2] + on[3]; }
  void recount(int g) {
    counts[static_cast<std::size_t>(g)] = onIn(g);
    int sum = 0;
    for (const auto &c : counts) sum += c.value_or(0);
    total = sum;
  }
  // The student has already flipped the item. At ten stored picks a switch-on is taken back,
  // and taking it back counts as a toggle of its own: its group is recounted (an empty counter
  // becomes "0"), so the total is ten again. Returns whether the click stands.
  bool told(int g, int i, Rule rule) {
    const int stored = rule == Rule::RefuseOnFreshCount ? onAll() : total.value_or(0);
    if (stored == kLimit && isOn(g, i)) {
      set(g, i, false);
      if (rule != Rule::RefuseWithoutRecount) recount(g);
      return false;
    }
    recount(g);
    return true;
  }
};

struct RefSummary {
  std::array<std::array<std::string, 3>, 4> cells;
  std::array<int, 4> totals{};
  int highest = 0;
  std::string code;
};

struct RefModel {
  std::array<RefTest, 4> tests;
  std::array<RefSheet, 2> sheets{RefSheet(kGroupSizes[0]), RefSheet(kGroupSizes[1])};
  std::vector<std::string> wishes;
  std::optional<RefSummary> summary;

  RefSummary summarise() const {
    RefSummary s;
    for (int q = 0; q < 4; ++q) {
      const auto i = static_cast<std::size_t>(q);
      const int first = tests[i].total();
      const auto second = sheets[0].counts[i];
      const auto third = sheets[1].counts[i];
      s.cells[i] = {digits(first), digitsOr(second), digitsOr(third)};
      s.totals[i] = first + second.value_or(0) + third.value_or(0);
    }
    s.highest = *std::max_element(s.totals.begin(), s.totals.end());
    for (int q = 0; q < 4; ++q)
      if (s.totals[static_cast<std::size_t>(q)] == s.highest) s.code += letter(q);
    return s;
  }
};

/// Where the result button leads for a code, as the routing table lists it.
struct RefRoute {
  ResultRoute::Kind kind = ResultRoute::Kind::NoList;
  const content::RecommendationList *list = nullptr;
  ThreeQuadrantScreen screen = ThreeQuadrantScreen::Abc;
};

RefRoute expectedRoute(std::string_view code) {
  using K = ResultRoute::Kind;
  const std::array<std::pair<std::string_view, const content::RecommendationList *>, 9> lists{{
      {"A", &content::kListA},
      {"B", &content::kListB},
      {"C", &content::kListC},
      {"D", &content::kListD},
      {"AB", &content::kListAB},
      {"AD", &content::kListAD},
      {"BC", &content::kListBC},
      {"BD", &content::kListBD},
      {"CD", &content::kListCD},
  }};
  for (const auto &[c, list] : lists)
    if (c == code) return {K::ShowList, list, {}};
  const std::array<std::pair<std::string_view, ThreeQuadrantScreen>, 4> screens{{
      {"ABC", ThreeQuadrantScreen::Abc},
      {"ABD", ThreeQuadrantScreen::Abd},
      {"ACD", ThreeQuadrantScreen::Acd},
      {"BCD", ThreeQuadrantScreen::Bcd},
  }};
  for (const auto &[c, screen] : screens)
    if (c == code) return {K::OpenScreen, nullptr, screen};
  return {}; // AC and ABCD have neither
}

// ---------------------------------------------------------------------------------------------
// Operations. Each is concrete data, and each stays valid when others are removed while
// shrinking: a pick flips whatever state the item has, a removal position is taken modulo the
// wishes there are (and skipped when there are none), a result press waits for the summary.

enum class OpKind : std::uint8_t {
  ClickBox,
  Pick,
  CheckComplete,
  CanProceed,
  AppendWish,
  RemoveWish,
  Snapshot,
  Result
};

struct Op {
  OpKind kind = OpKind::ClickBox;
  int a = 0; // test, sheet, or removal position
  int b = 0; // row or group
  int c = 0; // box (0, 1, 2 for "0", "1", "3") or item
  std::string text;
};
using Sequence = std::vector<Op>;

/// A wish as the test prints it: short ones whole, long ones cut, invisible characters named.
std::string shown(const std::string &text) {
  std::string out = "\"";
  std::size_t limit = text.size() <= 48 ? text.size() : 24;
  while (limit < text.size() && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  for (std::size_t i = 0; i < limit; ++i) {
    const std::string_view rest = std::string_view(text).substr(i);
    if (rest.starts_with("\xE2\x80\x8F")) {
      out += "<RLM>";
      i += 2;
    } else if (rest.starts_with("\xE2\x80\x8E")) {
      out += "<LRM>";
      i += 2;
    } else if (text[i] == '\0') {
      out += "\\0";
    } else if (text[i] == '\t') {
      out += "\\t";
    } else if (text[i] == '"') {
      out += "\\\"";
    } else {
      out += text[i];
    }
  }
  out += limit < text.size() ? "...\" (" + digits(static_cast<int>(text.size())) + " bytes)" : "\"";
  return out;
}

// ---------------------------------------------------------------------------------------------
// One replay: a fresh record and a fresh reference, the operations applied to both, everything
// compared after each step. The first disagreement ends the replay.

struct Failure {
  std::size_t step = 0; // index of the failing operation
  std::string what;
};

/// How often the interesting things happened, so a quiet generator cannot hide behind a pass.
struct Coverage {
  long refusals = 0;
  long refusalsIntoEmptyCounter = 0;
  long completeTests = 0;
  long sheetsAtTen = 0;
  long snapshots = 0;
  long threeLetterCodes = 0;
  long removals = 0;
};

class Replay final {
public:
  Replay(Rule rule, std::ostream *trace, Coverage *coverage = nullptr)
      : m_rule(rule), m_trace(trace), m_coverage(coverage) {}

  std::optional<Failure> run(const Sequence &ops) {
    for (std::size_t step = 0; step < ops.size(); ++step) {
      m_step = step;
      if (m_trace) *m_trace << "  " << step + 1 << ". ";
      apply(ops[step]);
      if (m_trace) *m_trace << '\n';
      if (!m_failure) compare(ops[step], step + 1 == ops.size());
      if (m_failure) return m_failure;
    }
    return std::nullopt;
  }

private:
  std::ostream &say() { return m_trace ? *m_trace : m_discard; }

  void fail(const std::string &what) {
    if (!m_failure) m_failure = Failure{m_step, what};
  }

  std::string counters(const ChoiceSheet &sheet) const {
    std::string out;
    for (const Quadrant q : kQuadrants) out += std::string(1, quadrantLetter(q)) + "=\"" + sheet.countText(q) + "\" ";
    return out + "TOTAL=\"" + sheet.totalText() + "\"";
  }

  void apply(const Op &op) {
    switch (op.kind) {
    case OpKind::ClickBox: {
      auto &test = m_record.tests[static_cast<std::size_t>(op.a)];
      clickBox(test, op.b, kRatings[static_cast<std::size_t>(op.c)]);
      m_model.tests[static_cast<std::size_t>(op.a)].click(op.b, kBoxValue[static_cast<std::size_t>(op.c)]);
      if (m_trace)
        say() << "clickBox(test " << letter(op.a) << ", row " << op.b + 1 << ", box \""
              << kBoxValue[static_cast<std::size_t>(op.c)] << "\") -> total " << test.total();
      break;
    }
    case OpKind::Pick: {
      auto &sheet = op.a == 0 ? m_record.subjects : m_record.jobs;
      auto &ref = m_model.sheets[static_cast<std::size_t>(op.a)];
      const auto group = kQuadrants[static_cast<std::size_t>(op.b)];
      const bool wasEmpty = !ref.counts[static_cast<std::size_t>(op.b)].has_value();
      // As the screen does it: the box switches first, then the rule is told.
      const bool on = !sheet.isOn(group, op.c);
      sheet.setItem(group, op.c, on);
      ref.set(op.b, op.c, on);
      const ToggleResult got = toggleItem(sheet, group, op.c);
      const bool accepted = ref.told(op.b, op.c, m_rule);
      m_recounted[static_cast<std::size_t>(op.a)][static_cast<std::size_t>(op.b)] = true;
      if (m_trace)
        say() << kSheetName[static_cast<std::size_t>(op.a)] << ": switch " << letter(op.b) << '[' << op.c << "] "
              << (on ? "on" : "off") << ", toggleItem -> " << (got == ToggleResult::Accepted ? "Accepted" : "Refused")
              << "; " << counters(sheet);
      if ((got == ToggleResult::Accepted) != accepted)
        fail(std::string("toggleItem answered ") + (accepted ? "Refused" : "Accepted") + ", the rule says " +
             (accepted ? "Accepted" : "Refused"));
      if (m_coverage && !accepted) {
        ++m_coverage->refusals;
        if (wasEmpty) ++m_coverage->refusalsIntoEmptyCounter;
      }
      break;
    }
    case OpKind::CheckComplete: {
      const bool got = checkComplete(m_record.tests[static_cast<std::size_t>(op.a)]);
      const bool want = m_model.tests[static_cast<std::size_t>(op.a)].complete();
      if (m_trace) say() << "checkComplete(test " << letter(op.a) << ") -> " << (got ? "true" : "false");
      if (got != want) fail(std::string("checkComplete answered ") + (got ? "true" : "false"));
      if (m_coverage && want) ++m_coverage->completeTests;
      break;
    }
    case OpKind::CanProceed: {
      const bool got = canProceed(op.a == 0 ? m_record.subjects : m_record.jobs);
      const bool want = m_model.sheets[static_cast<std::size_t>(op.a)].onAll() == kLimit;
      if (m_trace)
        say() << "canProceed(" << kSheetName[static_cast<std::size_t>(op.a)] << ") -> " << (got ? "true" : "false");
      if (got != want) fail(std::string("canProceed answered ") + (got ? "true" : "false"));
      if (m_coverage && want) ++m_coverage->sheetsAtTen;
      break;
    }
    case OpKind::AppendWish:
      appendWish(m_record, op.text);
      m_model.wishes.push_back(op.text);
      if (m_trace) say() << "appendWish(" << shown(op.text) << ")";
      break;
    case OpKind::RemoveWish: {
      if (m_model.wishes.empty()) {
        if (m_trace) say() << "(no wish to remove)";
        break;
      }
      const auto position = static_cast<std::size_t>(op.a) % m_model.wishes.size();
      if (m_trace) say() << "removeWish(position " << position << " of " << m_model.wishes.size() << ")";
      removeWish(m_record, position);
      m_model.wishes.erase(m_model.wishes.begin() + static_cast<std::ptrdiff_t>(position));
      if (m_coverage) ++m_coverage->removals;
      break;
    }
    case OpKind::Snapshot: {
      const bool first = !m_model.summary.has_value();
      const SummarySnapshot &got = takeSummarySnapshot(m_record);
      if (first) {
        m_model.summary = m_model.summarise();
        m_summaryStep = m_step;
        if (m_coverage) {
          ++m_coverage->snapshots;
          if (m_model.summary->code.size() == 3) ++m_coverage->threeLetterCodes;
        }
      }
      if (m_trace)
        say() << "takeSummarySnapshot" << (first ? "" : " again") << " -> code \"" << got.code << "\", totals "
              << got.totals[0] << '/' << got.totals[1] << '/' << got.totals[2] << '/' << got.totals[3];
      if (!m_record.snapshot || &got != &*m_record.snapshot)
        fail("takeSummarySnapshot did not return the record's snapshot");
      break;
    }
    case OpKind::Result: {
      if (!m_model.summary) {
        if (m_trace) say() << "(no result before the summary)";
        break;
      }
      const std::string &code = m_record.snapshot ? m_record.snapshot->code : m_model.summary->code;
      const ResultRoute route = routeForCode(code);
      const RefRoute want = expectedRoute(m_model.summary->code);
      const std::string line = wishesLine(m_record.wishes);
      std::string wantLine;
      for (const auto &w : m_model.wishes) wantLine += " - " + w;
      if (m_trace) say() << "result for \"" << code << "\" with " << m_record.wishes.size() << " wishes";
      if (route.kind != want.kind)
        fail("routeForCode(\"" + code + "\") gave the wrong kind of route");
      else if (want.list && (route.list.data() != want.list->data() || route.list.size() != want.list->size()))
        fail("routeForCode(\"" + code + "\") gave the wrong list");
      else if (want.kind == ResultRoute::Kind::OpenScreen && route.screen != want.screen)
        fail("routeForCode(\"" + code + "\") opens the wrong screen");
      if (line != wantLine) fail("wishesLine gave " + shown(line) + ", expected " + shown(wantLine));
      break;
    }
    }
  }

  // Everything the step could touch is compared in full (every box and mark of the test, every
  // item of the group it acted on); the rest by its totals and counters, and in full every sixteenth
  // step and at the last step, which catches a step that reaches into a part it should not.
  static constexpr int kAllGroups = 4;
  static constexpr int kNoGroup = -1;
  void compare(const Op &op, bool last) {
    const bool full = last || m_step % 16 == 15 || op.kind == OpKind::Snapshot;
    const bool onTest = op.kind == OpKind::ClickBox || op.kind == OpKind::CheckComplete;
    for (int t = 0; t < 4 && !m_failure; ++t) compareTest(t, full || (onTest && op.a == t));
    for (int s = 0; s < 2 && !m_failure; ++s)
      compareSheet(s, full ? kAllGroups : op.kind == OpKind::Pick && op.a == s ? op.b : kNoGroup);
    if (m_failure) return;
    if (m_record.wishes != m_model.wishes) {
      std::ostringstream why;
      why << "wishes differ: the record holds " << m_record.wishes.size() << ", the reference "
          << m_model.wishes.size();
      for (std::size_t i = 0; i < std::min(m_record.wishes.size(), m_model.wishes.size()); ++i)
        if (m_record.wishes[i] != m_model.wishes[i]) {
          why << "; first difference at " << i << ": " << shown(m_record.wishes[i]) << " vs "
              << shown(m_model.wishes[i]);
          break;
        }
      return fail(why.str());
    }
    compareSummary();
  }

  void compareTest(int t, bool full) {
    const StatementTest &test = m_record.tests[static_cast<std::size_t>(t)];
    const RefTest &ref = m_model.tests[static_cast<std::size_t>(t)];
    const auto name = [t] { return std::string("test ") + letter(t); };
    const auto row = [&](int r) { return name() + " row " + digits(r + 1); };
    if (test.total() != ref.total())
      return fail(name() + " total " + digits(test.total()) + ", expected " + digits(ref.total()));
    if (statementTotal(test) != test.total()) return fail(name() + ": statementTotal differs from total()");
    if (firstTestScore(m_record, kQuadrants[static_cast<std::size_t>(t)]) != ref.total())
      return fail(name() + ": firstTestScore differs from its total");
    if (test.everClicked() != ref.clicked) return fail(name() + ": everClicked is " + (ref.clicked ? "false" : "true"));
    if (!full) return;

    int ticked = 0;
    for (int r = 0; r < kRows; ++r) {
      const auto ri = static_cast<std::size_t>(r);
      int boxes = 0;
      for (std::size_t box = 0; box < 3; ++box) {
        const bool on = test.isTicked(r, kRatings[box]);
        if (on) {
          ++boxes;
          ticked += kBoxValue[box];
        }
        if (on != (ref.rating[ri] == kBoxValue[box]))
          return fail(row(r) + " box \"" + digits(kBoxValue[box]) + "\" is " + (on ? "ticked" : "unticked") +
                      ", the rule says otherwise");
      }
      if (boxes > 1) return fail(row(r) + " has " + digits(boxes) + " boxes ticked");
      const auto answer = test.answer(r);
      if (answer.has_value() != (ref.rating[ri] >= 0) || (answer && ratingValue(*answer) != ref.rating[ri]))
        return fail(row(r) + ": answer() disagrees with the ticked box");
      const bool marked = test.isMarked(r);
      if (m_marks[static_cast<std::size_t>(t)][ri] && !marked) return fail(row(r) + " lost its mark");
      if (marked != ref.marked[ri])
        return fail(row(r) + (marked ? " is marked" : " is not marked") + ", the rule says otherwise");
      m_marks[static_cast<std::size_t>(t)][ri] = marked;
    }
    if (test.total() != ticked)
      return fail(name() + " total " + digits(test.total()) + " is not the sum of its ticked boxes " + digits(ticked));
  }

  void compareSheet(int s, int itemsOf) {
    const ChoiceSheet &sheet = s == 0 ? m_record.subjects : m_record.jobs;
    const RefSheet &ref = m_model.sheets[static_cast<std::size_t>(s)];
    const auto name = [s] { return std::string(kSheetName[static_cast<std::size_t>(s)]); };
    for (int g = 0; g < 4; ++g) {
      const auto q = kQuadrants[static_cast<std::size_t>(g)];
      const auto gi = static_cast<std::size_t>(g);
      const std::string &count = sheet.countText(q);
      if (count.empty() == m_recounted[static_cast<std::size_t>(s)][gi])
        return fail(name() + " counter " + letter(g) + " is " +
                    (count.empty() ? "empty after its group was recounted"
                                   : "\"" + count + "\" although its group was never recounted"));
      if (!shows(count, ref.counts[gi]))
        return fail(name() + " counter " + letter(g) + " shows \"" + count + "\", expected \"" +
                    digitsOr(ref.counts[gi]) + "\"");
    }
    const std::string &total = sheet.totalText();
    if (!shows(total, ref.total))
      return fail(name() + " TOTAL shows \"" + total + "\", expected \"" + digitsOr(ref.total) + "\"");
    const int onNow = ref.onAll(); // the record's items equal these, compared when touched
    if (onNow > kLimit || !shows(total, total.empty() && onNow == 0 ? std::nullopt : std::optional<int>(onNow)))
      return fail(name() + " TOTAL \"" + total + "\" is not the " + digits(onNow) + " items on");
    if (itemsOf == kNoGroup) return;

    int on = 0;
    for (int g = 0; g < 4; ++g) {
      if (itemsOf != kAllGroups && itemsOf != g) continue;
      const auto q = kQuadrants[static_cast<std::size_t>(g)];
      const auto gi = static_cast<std::size_t>(g);
      if (sheet.groupScore(q) != ref.counts[gi])
        return fail(name() + " groupScore of " + letter(g) + " disagrees with its counter");
      const auto score = s == 0 ? secondTestScore(m_record, q) : thirdTestScore(m_record, q);
      if (score != ref.counts[gi])
        return fail(name() + ": the record's score of " + letter(g) + " disagrees with its counter");
      const int size = sheet.groupSize(q);
      if (size != kGroupSizes[static_cast<std::size_t>(s)][gi])
        return fail(name() + " group " + letter(g) + " has " + digits(size) + " items");
      for (int i = 0; i < size; ++i) {
        const bool itemOn = sheet.isOn(q, i);
        on += itemOn ? 1 : 0;
        if (itemOn != ref.isOn(g, i))
          return fail(name() + " item " + letter(g) + '[' + digits(i) + "] is " + (itemOn ? "on" : "off") +
                      ", the rule says otherwise");
      }
    }
    if (itemsOf != kAllGroups) return;
    if (on > kLimit) return fail(name() + " has " + digits(on) + " items on");
    if (!shows(total, total.empty() && on == 0 ? std::nullopt : std::optional<int>(on)))
      return fail(name() + " TOTAL \"" + total + "\" is not the " + digits(on) + " items on");
  }

  void compareSummary() {
    if (m_record.snapshot.has_value() != m_model.summary.has_value())
      return fail(m_record.snapshot ? "a snapshot exists before it was taken"
                                    : "the snapshot is missing after it was taken");
    if (!m_record.snapshot) return;
    const SummarySnapshot &got = *m_record.snapshot;
    const RefSummary &want = *m_model.summary;
    const auto when = [this] {
      return m_step == m_summaryStep ? std::string("as taken")
                                     : "since step " + digits(static_cast<int>(m_summaryStep) + 1);
    };
    for (std::size_t q = 0; q < 4; ++q) {
      for (std::size_t k = 0; k < 3; ++k)
        if (got.cells[q][k] != want.cells[q][k])
          return fail("summary cell " + std::string(1, letter(static_cast<int>(q))) + digits(static_cast<int>(k) + 1) +
                      " \"" + got.cells[q][k] + "\" differs from \"" + want.cells[q][k] + "\" (" + when() + ")");
      if (got.totals[q] != want.totals[q] || !shows(got.totalTexts[q], want.totals[q]))
        return fail("summary total of " + std::string(1, letter(static_cast<int>(q))) + " is " + got.totalTexts[q] +
                    ", expected " + digits(want.totals[q]) + " (" + when() + ")");
    }
    if (got.highest != want.highest || got.code != want.code)
      return fail("summary code \"" + got.code + "\" (highest " + digits(got.highest) + "), expected \"" + want.code +
                  "\" (" + digits(want.highest) + ") (" + when() + ")");
  }

  Rule m_rule;
  std::ostream *m_trace;
  Coverage *m_coverage;
  std::ostringstream m_discard;
  AssessmentRecord m_record;
  RefModel m_model;
  std::array<std::array<bool, 4>, 2> m_recounted{}; // a pick reached the group at least once
  std::array<std::array<bool, kRows>, 4> m_marks{}; // the marks the record showed last step
  std::size_t m_step = 0;
  std::size_t m_summaryStep = 0;
  std::optional<Failure> m_failure;
};

// ---------------------------------------------------------------------------------------------
// Generating a sequence. Each sequence draws its own leanings (how eagerly it answers open rows,
// unpicks, which groups it avoids) so that runs reach complete tests, full sheets, refusals into
// never-counted groups and every kind of code, not only the average state.

std::string randomWish(Dice &dice, const std::vector<std::string> &earlier) {
  static const std::array<std::string, 16> pieces{
      " ",
      "طبيب",
      "مهندس برمجيات",
      "معلّم",
      "مُحاسِب",
      "\xE2\x80\x8F",
      "\xE2\x80\x8E",
      "pilot",
      "Doctor ",
      "🚀",
      "\t",
      "٣",
      "ـ",
      "-",
      std::string("a\0b", 3),
      "وظيفة",
  };
  const int kind = dice.below(100);
  if (kind < 8) return {};
  if (kind < 16 && !earlier.empty())
    return earlier[static_cast<std::size_t>(dice.below(static_cast<int>(earlier.size())))];
  const int count = kind < 19 ? 300 + dice.below(700) : 1 + dice.below(6);
  std::string text;
  for (int i = 0; i < count; ++i) text += pieces[static_cast<std::size_t>(dice.below(static_cast<int>(pieces.size())))];
  return text;
}

Sequence generate(std::uint64_t seed, int steps) {
  Dice dice(seed);
  RefModel model; // follows along so choices can lean on the state
  const int fillOpenRows = dice.below(100);
  const int unpick = dice.below(40);
  std::array<std::array<int, 4>, 2> weight{};
  for (auto &sheet : weight) {
    for (auto &w : sheet) w = std::array{0, 1, 1, 4}[static_cast<std::size_t>(dice.below(4))];
    if (sheet == std::array<int, 4>{}) sheet[static_cast<std::size_t>(dice.below(4))] = 1;
  }
  const int snapshotAt = dice.below(steps);

  Sequence ops;
  ops.reserve(static_cast<std::size_t>(steps));
  for (int step = 0; step < steps; ++step) {
    Op op;
    const int roll = dice.below(100);
    if (step == snapshotAt) {
      op.kind = OpKind::Snapshot;
    } else if (roll < 40) {
      op.kind = OpKind::ClickBox;
      op.a = dice.below(4);
      const RefTest &test = model.tests[static_cast<std::size_t>(op.a)];
      std::vector<int> open;
      for (int r = 0; r < kRows; ++r)
        if (test.rating[static_cast<std::size_t>(r)] < 0) open.push_back(r);
      op.b = !open.empty() && dice.percent(fillOpenRows)
                 ? open[static_cast<std::size_t>(dice.below(static_cast<int>(open.size())))]
                 : dice.below(kRows);
      op.c = dice.below(3);
      model.tests[static_cast<std::size_t>(op.a)].click(op.b, kBoxValue[static_cast<std::size_t>(op.c)]);
    } else if (roll < 76) {
      op.kind = OpKind::Pick;
      op.a = dice.below(2);
      RefSheet &sheet = model.sheets[static_cast<std::size_t>(op.a)];
      std::vector<std::pair<int, int>> onItems;
      const bool unpicking = dice.percent(unpick);
      for (int g = 0; g < 4 && unpicking; ++g)
        for (int i = 0; i < kGroupSizes[static_cast<std::size_t>(op.a)][static_cast<std::size_t>(g)]; ++i)
          if (sheet.isOn(g, i)) onItems.emplace_back(g, i);
      if (!onItems.empty()) {
        std::tie(op.b, op.c) = onItems[static_cast<std::size_t>(dice.below(static_cast<int>(onItems.size())))];
      } else {
        const auto &w = weight[static_cast<std::size_t>(op.a)];
        int pick = dice.below(w[0] + w[1] + w[2] + w[3]);
        op.b = 0;
        while (pick >= w[static_cast<std::size_t>(op.b)]) pick -= w[static_cast<std::size_t>(op.b++)];
        op.c = dice.below(kGroupSizes[static_cast<std::size_t>(op.a)][static_cast<std::size_t>(op.b)]);
      }
      sheet.set(op.b, op.c, !sheet.isOn(op.b, op.c));
      sheet.told(op.b, op.c, Rule::AsWritten);
    } else if (roll < 81) {
      op.kind = OpKind::CheckComplete;
      op.a = dice.below(4);
      model.tests[static_cast<std::size_t>(op.a)].complete();
    } else if (roll < 86) {
      op.kind = OpKind::CanProceed;
      op.a = dice.below(2);
    } else if (roll < 93) {
      op.kind = OpKind::AppendWish;
      op.text = randomWish(dice, model.wishes);
      model.wishes.push_back(op.text);
    } else if (roll < 97) {
      op.kind = OpKind::RemoveWish;
      op.a = dice.below(1 << 20);
      if (!model.wishes.empty())
        model.wishes.erase(model.wishes.begin() +
                           static_cast<std::ptrdiff_t>(static_cast<std::size_t>(op.a) % model.wishes.size()));
    } else if (roll < 99) {
      op.kind = OpKind::Result;
    } else {
      op.kind = OpKind::Snapshot; // again: must hand back the first one
    }
    ops.push_back(std::move(op));
  }
  return ops;
}

// ---------------------------------------------------------------------------------------------
// Shrinking: drop runs of steps (halves, quarters, ... single steps) as long as the replay from a
// fresh record still fails, cut everything after the failing step, and blank the wishes' texts
// where that keeps the failure.

std::optional<Failure> replay(const Sequence &ops, Rule rule) { return Replay(rule, nullptr).run(ops); }

Sequence shrink(Sequence ops, std::size_t failingStep, Rule rule) {
  ops.resize(failingStep + 1);
  const auto keepIfFails = [&](Sequence candidate) {
    const auto failure = replay(candidate, rule);
    if (!failure) return false;
    candidate.resize(failure->step + 1);
    ops = std::move(candidate);
    return true;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t chunk = ops.size() / 2; chunk >= 1; chunk /= 2) {
      for (std::size_t at = 0; at + chunk <= ops.size();) {
        Sequence candidate;
        candidate.reserve(ops.size() - chunk);
        candidate.insert(candidate.end(), ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(at));
        candidate.insert(candidate.end(), ops.begin() + static_cast<std::ptrdiff_t>(at + chunk), ops.end());
        if (keepIfFails(std::move(candidate)))
          changed = true;
        else
          at += chunk;
      }
    }
    // A pick and its unpick only go together: try every pair while the sequence is short.
    for (std::size_t i = 0; ops.size() <= 64 && i < ops.size(); ++i) {
      for (std::size_t j = i + 1; j < ops.size(); ++j) {
        Sequence candidate = ops;
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(j));
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
        if (keepIfFails(std::move(candidate))) {
          changed = true;
          j = i; // the pair is gone: look again from i
        }
      }
    }
    for (std::size_t at = 0; at < ops.size(); ++at) {
      if (ops[at].kind != OpKind::AppendWish || ops[at].text.empty()) continue;
      Sequence candidate = ops;
      candidate[at].text.clear();
      if (keepIfFails(std::move(candidate))) changed = true;
    }
  }
  return ops;
}

struct Finding {
  int sequence = 0;
  std::uint64_t seed = 0;
  std::size_t firstStep = 0;
  Sequence shortest;
  std::string report;
};

struct Exploration {
  std::optional<Finding> finding;
  Coverage coverage;
  int sequencesRun = 0;
};

Exploration explore(std::uint64_t base, int sequences, int steps, Rule rule) {
  Exploration out;
  for (int n = 0; n < sequences; ++n) {
    const std::uint64_t seed = sequenceSeed(base, n);
    const Sequence ops = generate(seed, steps);
    ++out.sequencesRun;
    const auto failure = Replay(rule, nullptr, &out.coverage).run(ops);
    if (!failure) continue;

    Finding f{n, seed, failure->step, shrink(ops, failure->step, rule), {}};
    std::ostringstream report;
    report << "The record and the reference disagree. Base seed 0x" << std::hex << base << std::dec << ", sequence "
           << n << " of " << sequences << " (its seed 0x" << std::hex << seed << std::dec << "), first at step "
           << failure->step + 1 << " of " << steps << ": " << failure->what << "\n"
           << "Shortest failing sequence found (" << f.shortest.size() << " steps), replayed from a fresh record:\n";
    const auto last = Replay(rule, &report).run(f.shortest);
    report << "Fails at step " << (last ? last->step + 1 : 0) << ": " << (last ? last->what : "(no longer fails)")
           << "\nRepeat with ZELMORA_MODEL_SEED=0x" << std::hex << base << std::dec << '\n';
    f.report = report.str();
    out.finding = std::move(f);
    break;
  }
  return out;
}

/// An environment variable's text, or nothing when it is unset or empty.
const char *environment(const char *name) {
#ifdef _MSC_VER
#pragma warning(suppress : 4996) // read once, on the test's own thread
#endif
  const char *text = std::getenv(name);
  return text && *text ? text : nullptr;
}

std::uint64_t seedFromEnvironment() {
  const char *text = environment("ZELMORA_MODEL_SEED");
  return text ? std::strtoull(text, nullptr, 0) : kBaseSeed;
}

int sequencesFromEnvironment() {
  const char *text = environment("ZELMORA_MODEL_SEQUENCES");
  const long n = text ? std::strtol(text, nullptr, 10) : kSequences;
  return n > 0 && n < 100000000 ? static_cast<int>(n) : kSequences;
}

// ---------------------------------------------------------------------------------------------

TEST(CoreModelCheck, RandomSequencesAgreeWithTheReferenceAfterEveryStep) {
  const std::uint64_t base = seedFromEnvironment();
  const int sequences = sequencesFromEnvironment();
  const auto started = std::chrono::steady_clock::now();
  const Exploration run = explore(base, sequences, kSteps, Rule::AsWritten);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);

  std::ostringstream seedText;
  seedText << "0x" << std::hex << base;
  std::cout << "[ model    ] base seed " << seedText.str() << ", " << run.sequencesRun << " sequences x " << kSteps
            << " steps in " << ms.count() << " ms; refusals " << run.coverage.refusals << " (into an empty counter "
            << run.coverage.refusalsIntoEmptyCounter << "), complete tests " << run.coverage.completeTests
            << ", sheets at ten " << run.coverage.sheetsAtTen << ", snapshots " << run.coverage.snapshots
            << " (three-letter codes " << run.coverage.threeLetterCodes << "), removals " << run.coverage.removals
            << (run.finding ? "; stopped at the first failing sequence" : "") << std::endl;
  RecordProperty("base_seed", seedText.str());
  RecordProperty("sequences", run.sequencesRun);
  RecordProperty("steps", kSteps);

  if (run.finding) ADD_FAILURE() << run.finding->report;

  // A generator that stopped reaching the hard states would pass without checking them.
  if (!run.finding && sequences >= 1000) {
    EXPECT_GT(run.coverage.refusals, 1000);
    EXPECT_GT(run.coverage.refusalsIntoEmptyCounter, 10);
    EXPECT_GT(run.coverage.completeTests, 100);
    EXPECT_GT(run.coverage.sheetsAtTen, 100);
    EXPECT_GT(run.coverage.threeLetterCodes, 10);
    EXPECT_GT(run.coverage.removals, 1000);
  }
}

// Two plausible misreadings of the pick rule, played as the reference against the real rule: the
// check must tell each apart and shrink it to the few clicks that show it.
struct Misreading {
  Rule rule;
  std::size_t longestShrunk;
  const char *name;
};

void PrintTo(const Misreading &m, std::ostream *out) { *out << m.name; }

class CoreModelCheckFinds : public ::testing::TestWithParam<Misreading> {};

TEST_P(CoreModelCheckFinds, AMisreadRuleAndShrinksItToAFewClicks) {
  const Exploration run = explore(kBaseSeed, 200, kSteps, GetParam().rule);
  ASSERT_TRUE(run.finding.has_value());
  EXPECT_LE(run.finding->shortest.size(), GetParam().longestShrunk) << run.finding->report;
  EXPECT_NE(run.finding->report.find("Fails at step " + digits(static_cast<int>(run.finding->shortest.size())) + ":"),
            std::string::npos)
      << run.finding->report;
  for (const Op &op : run.finding->shortest) EXPECT_EQ(op.kind, OpKind::Pick) << run.finding->report;
}

INSTANTIATE_TEST_SUITE_P(Rules, CoreModelCheckFinds,
                         ::testing::Values(Misreading{Rule::RefuseOnFreshCount, 10, "TenthPickRefusedOnAFreshCount"},
                                           Misreading{Rule::RefuseWithoutRecount, 11, "RefusalLeavesTheCounterEmpty"}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace zelmora
