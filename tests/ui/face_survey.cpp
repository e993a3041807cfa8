// Measures which installed Arabic face, in bold, keeps the screens' texts whole at their stated
// point sizes and natural widths, in the controls the layouts give them:
//   zelmora_face_survey [--faces "Face A,Face B"] [--best N] [--detail FACE]
//   zelmora_face_survey --drawn ZOOM [--each]
// Every screen is built through the flow, the summary once for each code that fills its grid or
// shows its notice; each text drawn in the Arabic face is then measured again in every candidate
// face at the same size, bold. --best sets how many faces the per-screen table shows; --detail
// lists every text that FACE does not keep whole, and what it would take. --drawn measures the
// face in use as the screens draw it at ZOOM: per screen, the smallest size and narrowest width;
// --each lists every text drawn smaller or narrower than stated.
// A developer's tool: the faces are not among the program's dependencies, and a face that is not
// installed is skipped. On Debian: apt-get install fonts-noto-core fonts-kacst fonts-kacst-one
// fonts-hosny-amiri fonts-sil-scheherazade fonts-sil-lateef fonts-sil-harmattan

#include "core/assessment.h"
#include "ui/application.h"
#include "ui/look.h"
#include "ui/result_widgets.h"
#include "ui/screen_flow.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using zelmora::Quadrant;
using zelmora::ui::Screen;

// The fitting rule's steps.
constexpr qreal kSizeStep = 0.25;
constexpr int kStretchStep = 5;
// How far the measures go looking for a size or stretch that fits.
constexpr qreal kSmallestSizeTried = 1;
constexpr int kNarrowestStretchTried = 50;
// The program's own limits: narrowing beyond the first looks wrong to an Arabic reader; below the
// second a text is hard to read.
constexpr int kNarrowestReadable = zelmora::ui::kNarrowestReadableStretch;
constexpr qreal kSmallestReadable = zelmora::ui::kSmallestReadablePointSize;

// The installed free faces that could stand in for the layouts' Arabic face.
const QStringList kCandidates{QStringLiteral("Noto Naskh Arabic UI"),
                              QStringLiteral("Noto Naskh Arabic"),
                              QStringLiteral("Noto Sans Arabic UI"),
                              QStringLiteral("Noto Sans Arabic"),
                              QStringLiteral("Noto Kufi Arabic"),
                              QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Amiri"),
                              QStringLiteral("Scheherazade New"),
                              QStringLiteral("Scheherazade"),
                              QStringLiteral("Lateef"),
                              QStringLiteral("Harmattan"),
                              QStringLiteral("KacstBook"),
                              QStringLiteral("KacstOffice"),
                              QStringLiteral("KacstNaskh"),
                              QStringLiteral("KacstScreen"),
                              QStringLiteral("KacstLetter"),
                              QStringLiteral("KacstFarsi"),
                              QStringLiteral("KacstOne"),
                              QStringLiteral("KacstTitle"),
                              QStringLiteral("KacstTitleL"),
                              QStringLiteral("KacstArt"),
                              QStringLiteral("KacstDecorative"),
                              QStringLiteral("KacstDigital"),
                              QStringLiteral("KacstPen"),
                              QStringLiteral("KacstPoster"),
                              QStringLiteral("KacstQurn")};

/// How a control lays its text out.
enum class Measure {
  OneLine, ///< advance width within the room, ink height of the glyphs drawn within its height
  Wrapped, ///< broken at blanks within the room's width, the lines at the face's own spacing
  OneLineOrWrapped, ///< a push-like box's caption: on one line where it fits, else wrapped
  GridLines ///< a result cell's lines: broken at blanks, set one ink height apart
};

struct Text {
  int form = 0; // Form1 is 0
  QString screen; // the form name, and for the summary the code it shows
  QString control;
  QString text;
  QFont stated;
  QRectF room;
  Measure measure = Measure::OneLine;
  int alignment = Qt::AlignCenter;
};

/// What one face makes of one text.
struct Verdict {
  bool whole = false; // at the stated size and natural width
  qreal size = 0; // the largest size that fits at natural width; 0 when none down to the smallest tried
  int stretch = 0; // the least narrowing that fits at the stated size; 0 when none does
  qreal sizeNarrowed = 0; // the largest size that fits narrowed to the readable limit
  QStringList borrowedFrom; // other faces that draw some of its glyphs
};

/// The ink of a text set on one line: the glyphs as shaped and placed, marks moved where the face
/// puts them (QFontMetricsF::tightBoundingRect leaves a mark where its base letter is), relative
/// to the baseline; and the faces that draw its glyphs.
struct Ink {
  QRectF box;
  QStringList faces;
};

Ink inkOf(const QString &text, const QFont &font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Ink ink;
  for (const QGlyphRun &run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    if (!ink.faces.contains(raw.familyName())) ink.faces.append(raw.familyName());
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QRectF box = raw.boundingRect(glyphs[i]);
      if (!box.isEmpty()) ink.box |= box.translated(at[i]);
    }
  }
  ink.box.translate(0, -line.ascent());
  return ink;
}

bool oneLineFits(const Text &t, const QFont &font) {
  const qreal advance =
      QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine | Qt::TextExpandTabs, t.text).width();
  return advance <= t.room.width() && inkOf(t.text, font).box.height() <= t.room.height();
}

bool wrappedFits(const Text &t, const QFont &font) {
  const QRectF needed =
      QFontMetricsF(font).boundingRect(t.room, t.alignment | Qt::TextWordWrap | Qt::TextExpandTabs, t.text);
  return needed.width() <= t.room.width() && needed.height() <= t.room.height();
}

// Letters reaching highest and lowest: a result cell sets its lines this far apart at the least.
const QString kTallLetters = QStringLiteral("\u0623\u0625\u0644\u0643\u062C\u064A\u0646()");

/// As a result cell lays its entry out: broken at blanks to the room's width, lines one ink
/// height and a pixel apart.
bool gridLinesFit(const Text &t, const QFont &font) {
  const qreal pitch = inkOf(kTallLetters, font).box.united(inkOf(t.text, font).box).height() + 1;
  QTextLayout layout(t.text, font);
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  bool fits = true;
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
    line.setLineWidth(t.room.width());
    if (line.naturalTextWidth() > t.room.width()) fits = false;
  }
  layout.endLayout();
  return fits && lines * pitch - 1 <= t.room.height();
}

bool fitsIn(const Text &t, const QFont &font) {
  switch (t.measure) {
  case Measure::OneLine: return oneLineFits(t, font);
  case Measure::Wrapped: return wrappedFits(t, font);
  case Measure::OneLineOrWrapped: return oneLineFits(t, font) || wrappedFits(t, font);
  case Measure::GridLines: return gridLinesFit(t, font);
  }
  return false;
}

/// The largest size, a step at a time down from `font`'s, at which the text fits; 0 if none.
qreal largestFittingSize(const Text &t, QFont font) {
  const qreal stated = font.pointSizeF();
  const int steps = static_cast<int>(std::floor((stated - kSmallestSizeTried) / kSizeStep + 1e-6));
  auto sizeAt = [&](int k) { return stated - k * kSizeStep; };
  auto fitsAt = [&](int k) {
    font.setPointSizeF(sizeAt(k));
    return fitsIn(t, font);
  };
  if (fitsAt(0)) return stated;
  if (!fitsAt(steps)) return 0;
  int low = 0, high = steps; // low does not fit, high does
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (fitsAt(mid) ? high : low) = mid;
  }
  return sizeAt(high);
}

/// The widest stretch, a step at a time below 100, at which the text fits; 0 if none.
int widestFittingStretch(const Text &t, QFont font) {
  const int steps = (100 - kNarrowestStretchTried) / kStretchStep;
  auto fitsAt = [&](int k) {
    font.setStretch(100 - k * kStretchStep);
    return fitsIn(t, font);
  };
  if (!fitsAt(steps)) return 0;
  int low = 0, high = steps;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (fitsAt(mid) ? high : low) = mid;
  }
  return 100 - high * kStretchStep;
}

/// The faces other than `face` that draw some glyph of the text.
QStringList borrowedFaces(const Text &t, const QFont &font, const QString &face) {
  QStringList others = inkOf(t.text, font).faces;
  others.removeIf([&](const QString &family) { return family.compare(face, Qt::CaseInsensitive) == 0; });
  return others;
}

/// The text's stated font in `face`, bold, at natural width.
QFont inFace(const Text &t, const QString &face) {
  QFont font = t.stated;
  font.setFamilies({face});
  font.setBold(true);
  font.setStretch(100);
  return font;
}

Verdict judge(const Text &t, const QString &face) {
  const QFont font = inFace(t, face);
  Verdict v;
  v.whole = fitsIn(t, font);
  v.size = v.whole ? font.pointSizeF() : largestFittingSize(t, font);
  v.stretch = v.whole ? 100 : widestFittingStretch(t, font);
  if (v.whole || v.stretch >= kNarrowestReadable) {
    v.sizeNarrowed = font.pointSizeF();
  } else {
    QFont narrowed = font;
    narrowed.setStretch(kNarrowestReadable);
    v.sizeNarrowed = largestFittingSize(t, narrowed);
  }
  v.borrowedFrom = borrowedFaces(t, font, face);
  return v;
}

// ---- Collecting the texts ----

QString arabicFamily() { return zelmora::ui::arabicFont(12).family(); }

/// A one-line cell's room: the cell less its margins as the screen gives them. A margin made for
/// the face in use is given back even here: centring the ink moves a cell's one-pixel margins up
/// or down.
QRectF oneLineRoom(const QLabel &cell) {
  const QMargins m = cell.contentsMargins();
  const int side = std::min(m.left(), m.right());
  const bool inkCentred = m.top() + m.bottom() > 0 && m.top() + m.bottom() <= 3;
  const int top = inkCentred ? 1 : m.top(), bottom = inkCentred ? 1 : m.bottom();
  return QRectF(cell.rect().adjusted(side, top, -side, -bottom));
}

struct Collected {
  std::vector<Text> arabic; // drawn in the Arabic face: measured in every candidate
  std::vector<Text> other; // drawn in the window's own font, the sans or the Latin face
  QSet<QString> seen;

  void add(Text t) {
    if (t.text.trimmed().isEmpty()) return;
    // The same text in the same control counts once, however many codes show it.
    const QString key = QString::number(t.form) + QLatin1Char('/') + t.control + QLatin1Char('/') + t.text;
    if (seen.contains(key)) return;
    seen.insert(key);
    const bool inArabicFace = t.stated.family() == arabicFamily();
    (inArabicFace ? arabic : other).push_back(std::move(t));
  }
};

void collect(QWidget *window, int form, const QString &screen, Collected &into) {
  for (auto *cell : window->findChildren<zelmora::ui::Cell *>()) {
    if (!cell->isVisibleTo(window)) continue;
    Text t;
    t.form = form;
    t.screen = screen;
    t.control = cell->objectName();
    t.text = cell->text();
    t.stated = cell->statedFont();
    if (qobject_cast<zelmora::ui::ResultCell *>(cell)) {
      t.measure = Measure::GridLines;
      t.room = QRectF(cell->rect()).adjusted(3, 1, -3, -1);
    } else if (cell->wordWrap()) {
      t.measure = Measure::Wrapped;
      t.room = QRectF(cell->contentsRect());
      t.alignment = static_cast<int>(cell->alignment());
    } else {
      t.room = oneLineRoom(*cell);
    }
    into.add(std::move(t));
  }
  for (auto *button : window->findChildren<QPushButton *>()) {
    if (!button->isVisibleTo(window)) continue;
    Text t;
    t.form = form;
    t.screen = screen;
    t.control = button->objectName();
    t.text = button->text();
    if (qobject_cast<zelmora::ui::FaceButton *>(button)) {
      // A face button draws its caption inside the bevel; a push-like box's caption may wrap.
      t.stated = button->font();
      t.room = QRectF(button->rect().adjusted(3, 2, -3, -2));
      t.measure = button->isCheckable() ? Measure::OneLineOrWrapped : Measure::OneLine;
    } else {
      // A standard button is in the window's own font; its caption keeps clear of the bevel and
      // the focus ring at the sides, and of the style's margins above and below.
      t.stated = QApplication::font();
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      t.room = QRectF(6, contents.top(), button->width() - 12, contents.height());
    }
    into.add(std::move(t));
  }
}

/// A flow whose screens all show at `zoom`, whatever screen the platform has.
std::unique_ptr<zelmora::ui::ScreenFlow> newFlow(double zoom = 1) {
  auto flow = std::make_unique<zelmora::ui::ScreenFlow>();
  flow->setWorkArea(QRect(0, 0, 8000, 8000));
  flow->setZoom(zoom);
  return flow;
}

// The summary's grid shows the list of the code at the top; AC has a notice in its place.
const std::array kSummaryCodes{"A", "B", "C", "D", "AB", "AD", "BC", "BD", "CD", "AC"};

/// Answers all four tests and both sheets so that the quadrants of `code` tie at the top.
void answerFor(zelmora::AssessmentRecord &record, const QString &code) {
  for (std::size_t q = 0; q < 4; ++q) {
    const Quadrant quadrant = zelmora::kQuadrants[q];
    const bool top = code.contains(QLatin1Char(zelmora::quadrantLetter(quadrant)));
    const int first = top ? 20 : 3, picks = top ? 5 : 0;
    const int threes = first / 3, ones = first % 3;
    for (int row = 0; row < zelmora::StatementTest::kRows; ++row)
      zelmora::clickBox(record.tests[q], row,
                        row < threes          ? zelmora::Rating::Three
                        : row < threes + ones ? zelmora::Rating::One
                                              : zelmora::Rating::Zero);
    for (int i = 0; i < picks; ++i) {
      for (zelmora::ChoiceSheet *sheet : {&record.subjects, &record.jobs}) {
        sheet->setItem(quadrant, i, true);
        zelmora::toggleItem(*sheet, quadrant, i);
      }
    }
  }
}

/// Builds every screen at `zoom`, the summary once for each code, and hands each to `visit` with
/// its index (Form1 is 0) and its name.
void forEachScreen(double zoom, const std::function<void(QWidget *, int, const QString &)> &visit) {
  {
    auto flow = newFlow(zoom);
    for (int i = 0; i < 16; ++i) {
      const auto screen = static_cast<Screen>(i);
      if (screen == Screen::Form7) continue;
      flow->jumpTo(screen);
      visit(flow->screen(screen), i, zelmora::ui::screenName(screen));
    }
  }
  for (const char *code : kSummaryCodes) {
    auto flow = newFlow(zoom);
    answerFor(flow->record(), QString::fromLatin1(code));
    flow->jumpTo(Screen::Form7);
    zelmora::ui::ScreenWindow *summary = flow->screen(Screen::Form7);
    if (const auto &snapshot = flow->record().snapshot; !snapshot || snapshot->code != code)
      std::fprintf(stderr, "the answers for %s gave the code %s\n", code, snapshot ? snapshot->code.c_str() : "none");
    summary->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
    visit(summary, 6, QStringLiteral("Form7 ") + QString::fromLatin1(code));
  }
}

Collected collectAll() {
  Collected all;
  forEachScreen(1, [&](QWidget *window, int form, const QString &screen) { collect(window, form, screen, all); });
  return all;
}

// ---- Reporting ----

struct FaceResult {
  QString face;
  bool trueBold = true;
  std::vector<Verdict> verdicts; // one per Arabic-face text, in order
  int whole = 0;
  int narrowedOnly = 0;
  qreal worst = 1e9;
  qreal worstNarrowed = 1e9;
  int worstAt = -1;
  int belowReadable = 0;
  int borrowing = 0;
  qreal width = 1; // the texts' advance widths against the face in use's: how large its letters are
  int wholeAtEqualWidth = 0; // whole at sizes scaled so that its letters are as wide as the face in use's
};

bool hasTrueBold(const QString &face) {
  const QStringList styles = QFontDatabase::styles(face);
  return std::any_of(styles.begin(), styles.end(),
                     [&](const QString &style) { return QFontDatabase::weight(face, style) >= QFont::Bold; });
}

/// Every text's advance width on one line at its stated size, added up.
qreal totalAdvance(const QString &face, const std::vector<Text> &texts) {
  qreal total = 0;
  for (const Text &t : texts) total += QFontMetricsF(inFace(t, face)).horizontalAdvance(t.text);
  return total;
}

/// `face` measured on every text; `referenceAdvance` is the face in use's total advance width.
FaceResult survey(const QString &face, const std::vector<Text> &texts, qreal referenceAdvance) {
  FaceResult r;
  r.face = face;
  r.trueBold = hasTrueBold(face);
  r.width = totalAdvance(face, texts) / referenceAdvance;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Verdict v = judge(texts[i], face);
    if (v.whole)
      ++r.whole;
    else if (v.stretch >= kNarrowestReadable)
      ++r.narrowedOnly;
    if (v.size < r.worst) {
      r.worst = v.size;
      r.worstAt = static_cast<int>(i);
    }
    r.worstNarrowed = std::min(r.worstNarrowed, v.sizeNarrowed);
    if (v.size < kSmallestReadable) ++r.belowReadable;
    if (!v.borrowedFrom.isEmpty()) ++r.borrowing;
    // A face with smaller letters fits more at the same point size, and reads smaller too: at the
    // size that makes its letters as wide as the face in use's, the two compare like for like.
    QFont equal = inFace(texts[i], face);
    equal.setPointSizeF(equal.pointSizeF() / r.width);
    if (fitsIn(texts[i], equal)) ++r.wholeAtEqualWidth;
    r.verdicts.push_back(v);
  }
  return r;
}

QString size(qreal points) {
  return points > 0 ? QString::number(points, 'f', 2) : QStringLiteral("<%1").arg(kSmallestSizeTried);
}

void print(const QString &line) { std::printf("%s\n", line.toUtf8().constData()); }

QString cut(const QString &text, int length) {
  QString flat = text.simplified();
  return flat.size() > length ? flat.left(length - 1) + QChar(0x2026) : flat;
}

const std::array<const char *, 16> kRoles{
    "statement test A", "statement test B", "statement test C", "statement test D", "subjects sheet", "jobs sheet",
    "summary",          "wishes",           "considerations",   "credits",          "result ABC",     "result ABD",
    "result ACD",       "result BCD",       "instructions",     "farewell"};

void printTable(const std::vector<FaceResult> &results, const std::vector<Text> &texts, const QString &inUse) {
  auto row = [](const QString &face, auto count, auto whole, auto narrowed, const QString &worst,
                const QString &worstNarrowed, auto below, auto width, auto equal, auto borrowing,
                const QString &where) {
    print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10  %11")
              .arg(face, -22)
              .arg(count, 5)
              .arg(whole, 5)
              .arg(narrowed, 5)
              .arg(worst, 8)
              .arg(worstNarrowed, 6)
              .arg(below, 5)
              .arg(width, 5)
              .arg(equal, 6)
              .arg(borrowing, 6)
              .arg(where));
  };
  row(QStringLiteral("face"), QStringLiteral("texts"), QStringLiteral("whole"), QStringLiteral("<=90%"),
      QStringLiteral("worst pt"), QStringLiteral("at 90%"), QStringLiteral("<9 pt"), QStringLiteral("width"),
      QStringLiteral("whole="), QStringLiteral("borrow"), QStringLiteral("worst in"));
  for (const FaceResult &r : results) {
    const Text &worst = texts[static_cast<std::size_t>(r.worstAt)];
    const QString name =
        r.face + (r.trueBold ? QString() : QStringLiteral(" *")) + (r.face == inUse ? QStringLiteral(" <") : QString());
    row(name, static_cast<int>(texts.size()), r.whole, r.narrowedOnly, size(r.worst), size(r.worstNarrowed),
        r.belowReadable, QStringLiteral("%1%").arg(qRound(100 * r.width)), r.wholeAtEqualWidth, r.borrowing,
        QStringLiteral("%1 %2 (%3)").arg(worst.screen, worst.control, size(worst.stated.pointSizeF())));
  }
}

void printScreens(const std::vector<FaceResult> &best, const std::vector<Text> &texts) {
  QString header = QStringLiteral("%1 %2").arg(QStringLiteral("screen"), -26).arg(QStringLiteral("texts"), 5);
  for (const FaceResult &r : best) header += QStringLiteral("  %1").arg(cut(r.face, 20), -20);
  print(header);
  for (int form = 0; form < 16; ++form) {
    int count = 0;
    for (const Text &t : texts) count += t.form == form ? 1 : 0;
    QString line = QStringLiteral("%1 %2")
                       .arg(QStringLiteral("Form%1 %2").arg(form + 1).arg(QString::fromLatin1(kRoles[form])), -26)
                       .arg(count, 5);
    for (const FaceResult &r : best) {
      qreal smallest = 1e9;
      int shortOnes = 0;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].form != form) continue;
        smallest = std::min(smallest, r.verdicts[i].size);
        shortOnes += r.verdicts[i].whole ? 0 : 1;
      }
      const QString cellText = count == 0       ? QStringLiteral("-")
                               : shortOnes == 0 ? QStringLiteral("whole")
                                                : QStringLiteral("%1 (%2 short)").arg(size(smallest)).arg(shortOnes);
      line += QStringLiteral("  %1").arg(cellText, -20);
    }
    print(line);
  }
}

void printDetail(const FaceResult &r, const std::vector<Text> &texts) {
  print(QStringLiteral("Texts %1 does not keep whole at the stated size and natural width:").arg(r.face));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text &t = texts[i];
    const Verdict &v = r.verdicts[i];
    if (v.whole) continue;
    const char *how = t.measure == Measure::OneLine            ? "line"
                      : t.measure == Measure::Wrapped          ? "wrap"
                      : t.measure == Measure::OneLineOrWrapped ? "box"
                                                               : "grid";
    print(QStringLiteral("  %1 %2 %3 pt %4 %5x%6: %7 pt, or %8 at the stated size | %9")
              .arg(t.screen, -9)
              .arg(t.control, -12)
              .arg(size(t.stated.pointSizeF()), 5)
              .arg(QString::fromLatin1(how))
              .arg(t.room.width())
              .arg(t.room.height())
              .arg(size(v.size), 5)
              .arg(v.stretch > 0 ? QStringLiteral("%1 %").arg(v.stretch) : QStringLiteral("no stretch >= 50 %"))
              .arg(cut(t.text, 60)));
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!r.verdicts[i].borrowedFrom.isEmpty())
      print(QStringLiteral("  borrows from %1: %2 %3 | %4")
                .arg(r.verdicts[i].borrowedFrom.join(QStringLiteral(", ")), texts[i].screen, texts[i].control,
                     cut(texts[i].text, 40)));
}

// ---- What is drawn ----

/// One text as the screen draws it: its font against the stated one, both at zoom 1.
struct Drawn {
  QString control;
  qreal stated = 0;
  qreal size = 0;
  int stretch = 100;
};

std::vector<Drawn> drawnTexts(QWidget *window, double zoom) {
  std::vector<Drawn> drawn;
  auto add = [&](const QWidget &w, const QString &text, const QFont &stated, const QFont &font) {
    if (text.trimmed().isEmpty() || stated.family() != arabicFamily()) return;
    const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    drawn.push_back({w.objectName(), stated.pointSizeF(), font.pointSizeF() / zoom, stretch});
  };
  for (auto *cell : window->findChildren<zelmora::ui::Cell *>())
    if (cell->isVisibleTo(window)) add(*cell, cell->text(), cell->statedFont(), cell->font());
  for (auto *button : window->findChildren<zelmora::ui::FaceButton *>())
    if (button->isVisibleTo(window))
      add(*button, button->text(), zelmora::ui::zoomed(button->font(), 1 / zoom), button->captionFont());
  return drawn;
}

/// Per screen at `zoom`: the smallest size any Arabic text is drawn at and the narrowest width,
/// with the control that has it, and how many texts are drawn below their stated size.
/// With `listEach`, every text drawn smaller or narrower than stated follows its screen's line.
void printDrawn(double zoom, bool listEach) {
  print(QStringLiteral("Texts in the Arabic face as drawn at zoom %1, sizes in points at zoom 1.").arg(zoom));
  print(QStringLiteral("%1 %2 %3  %4  %5")
            .arg(QStringLiteral("screen"), -9)
            .arg(QStringLiteral("texts"), 5)
            .arg(QStringLiteral("smaller"), 7)
            .arg(QStringLiteral("smallest pt (stated) in"), -36)
            .arg(QStringLiteral("narrowest in")));
  forEachScreen(zoom, [&](QWidget *window, int, const QString &screen) {
    const std::vector<Drawn> texts = drawnTexts(window, zoom);
    if (texts.empty()) return;
    const auto smallest = std::min_element(texts.begin(), texts.end(), [](const Drawn &a, const Drawn &b) {
      return a.size / a.stated < b.size / b.stated || (a.size / a.stated == b.size / b.stated && a.size < b.size);
    });
    const auto narrowest = std::min_element(texts.begin(), texts.end(),
                                            [](const Drawn &a, const Drawn &b) { return a.stretch < b.stretch; });
    // Below the stated size by more than the rounding of a zoomed size.
    const auto smaller =
        std::count_if(texts.begin(), texts.end(), [](const Drawn &d) { return d.size < d.stated - 0.13; });
    print(QStringLiteral("%1 %2 %3  %4  %5")
              .arg(screen, -9)
              .arg(texts.size(), 5)
              .arg(smaller, 7)
              .arg(QStringLiteral("%1 (%2) %3")
                       .arg(smallest->size, 0, 'f', 2)
                       .arg(smallest->stated, 0, 'f', 2)
                       .arg(smallest->control),
                   -36)
              .arg(QStringLiteral("%1 % %2").arg(narrowest->stretch).arg(narrowest->control)));
    for (const Drawn &d : texts)
      if (listEach && (d.size < d.stated - 0.13 || d.stretch < 100))
        print(QStringLiteral("          %1 %2 pt (%3) %4 %")
                  .arg(d.control, -12)
                  .arg(d.size, 5, 'f', 2)
                  .arg(d.stated, 0, 'f', 2)
                  .arg(d.stretch));
  });
}

} // namespace

int main(int argc, char *argv[]) {
  // It measures and shows nothing: the offscreen platform, unless another is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zelmora::ui::setUpApplication(app);

  QStringList args = QCoreApplication::arguments();
  auto option = [&](const QString &name) -> std::optional<QString> {
    const qsizetype at = args.indexOf(name);
    if (at < 1 || at + 1 >= args.size()) return std::nullopt;
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
  };
  QStringList wanted = kCandidates;
  if (const auto faces = option(QStringLiteral("--faces"))) wanted = faces->split(QLatin1Char(','), Qt::SkipEmptyParts);
  const int bestCount = option(QStringLiteral("--best")).value_or(QStringLiteral("4")).toInt();
  const std::optional<QString> detail = option(QStringLiteral("--detail"));
  const std::optional<QString> drawn = option(QStringLiteral("--drawn"));
  const bool listEach = args.removeAll(QStringLiteral("--each")) > 0;
  const double drawnZoom = drawn ? drawn->toDouble() : 1;
  if (args.size() > 1 || bestCount < 1 || drawnZoom < 0.25 || drawnZoom > 2) {
    std::fprintf(stderr, "usage: zelmora_face_survey [--faces \"Face A,Face B\"] [--best N] [--detail FACE]\n"
                         "       zelmora_face_survey --drawn ZOOM [--each]\n");
    return 2;
  }
  if (drawn) {
    printDrawn(drawnZoom, listEach);
    return 0;
  }

  const QString inUse = arabicFamily();
  const QStringList installed = QFontDatabase::families();
  QStringList faces, missing;
  for (const QString &face : wanted) {
    const QString trimmed = face.trimmed();
    (installed.contains(trimmed, Qt::CaseInsensitive) ? faces : missing).append(trimmed);
  }
  print(QStringLiteral("Arabic face in use: %1. Not installed, skipped: %2.")
            .arg(inUse, missing.isEmpty() ? QStringLiteral("none") : missing.join(QStringLiteral(", "))));
  if (faces.isEmpty()) return 1;

  const Collected all = collectAll();
  const std::vector<Text> &texts = all.arabic;
  std::vector<FaceResult> results;
  const qreal referenceAdvance = totalAdvance(inUse, texts);
  for (const QString &face : faces) results.push_back(survey(face, texts, referenceAdvance));
  std::stable_sort(results.begin(), results.end(), [](const FaceResult &a, const FaceResult &b) {
    if (a.whole != b.whole) return a.whole > b.whole;
    if (a.narrowedOnly != b.narrowedOnly) return a.narrowedOnly > b.narrowedOnly;
    if (a.worst != b.worst) return a.worst > b.worst;
    return a.belowReadable < b.belowReadable;
  });

  print(QString());
  print(QStringLiteral("%1 texts in the Arabic face on the sixteen screens (the summary for %2 codes), each in "
                       "every face at its stated size, bold.")
            .arg(texts.size())
            .arg(kSummaryCodes.size()));
  for (const char *line : {"whole   fits at its stated size and natural width",
                           "<=90%   does not, but fits at its stated size narrowed to 90 % at most",
                           "worst pt the smallest size any text needs at natural width",
                           "at 90%  the smallest size any text needs narrowed to 90 %",
                           "<9 pt   texts that need less than 9 pt at natural width",
                           "width   the texts' advance widths against the face in use's: how large its letters are",
                           "whole=  texts whole at sizes scaled so that its letters are as wide as the face in use's",
                           "borrow  texts with glyphs the face lacks, drawn from another face",
                           "*       no bold of its own: drawn emboldened; <  the face in use"})
    print(QString::fromLatin1(line));
  print(QString());
  printTable(results, texts, inUse);

  std::vector<FaceResult> best(results.begin(), results.begin() + std::min<std::ptrdiff_t>(bestCount, results.size()));
  if (std::none_of(best.begin(), best.end(), [&](const FaceResult &r) { return r.face == inUse; }))
    for (const FaceResult &r : results)
      if (r.face == inUse) best.push_back(r);
  print(QString());
  print(QStringLiteral("Per screen: whole, or the smallest size any of its texts needs at natural width and how many "
                       "fall short."));
  printScreens(best, texts);

  int otherWhole = 0;
  for (const Text &t : all.other) otherWhole += fitsIn(t, t.stated) ? 1 : 0;
  print(QString());
  print(QStringLiteral("Not measured per face: %1 texts drawn in the window's own font (%2), the sans or the Latin "
                       "face; %3 of them whole as drawn now.")
            .arg(all.other.size())
            .arg(QApplication::font().family() + QLatin1Char(' ') + size(QApplication::font().pointSizeF()) +
                 QStringLiteral(" pt"))
            .arg(otherWhole));

  if (detail) {
    print(QString());
    const auto it =
        std::find_if(results.begin(), results.end(), [&](const FaceResult &r) { return r.face == *detail; });
    if (it == results.end())
      std::fprintf(stderr, "%s was not measured\n", qPrintable(*detail));
    else
      printDetail(*it, texts);
  }
  return 0;
}
