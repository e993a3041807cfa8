// Every picture of every scene (the screenshot program's, at zoom 1 on the offscreen platform's own
// screen), and the pictures of a few scenes at 150 %, 200 % and a zoom fitted below 1
// (screenshots.h: referenceZooms, zoomedReferenceScenes), rendered again and compared with their
// reference pictures in tests/ui/reference/: what is drawn is checked, not only what a property
// holds, and at every zoom a length left unscaled shows. After a deliberate change to the look,
// `make reference-pictures` rewrites the references from the current build.

#include "ui_test_support.h"

#include "screenshots.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace zelmora;

namespace {

// Measured: every pixel is the same from run to run, when a scene runs alone, in debug, optimised
// and sanitizer builds, and with Qt's SIMD paths turned off (QT_NO_CPU_FEATURE). The tolerance
// only leaves room for anti-aliased edges that another machine or library build rounds otherwise,
// a step or two in a channel. Faults tried: a 13-step change of the buttons' highlight line moved
// 137 pixels or more on each picture with buttons; a missing dotted focus ring moved 22 pixels by
// 192; misplaced labels, a box's reading order and undrawn button faces moved thousands.

/// A pixel differs when one of its channels moves by more than this: above rounding, below the
/// smallest change of colour tried (13).
constexpr int kChannelTolerance = 8;
/// A picture fails when more pixels than this differ ...
constexpr qsizetype kDifferingPixelsAllowed = 40;
/// ... or when a single pixel moves this far in some channel: rounding never moves one so far, a
/// one-pixel line drawn, missed or moved (a focus ring: 22 pixels) does.
constexpr int kGrossDifference = 96;

const QString kReferenceDir = QStringLiteral(ZELMORA_REFERENCE_DIR);
const QString kFailuresDir = QStringLiteral(ZELMORA_REFERENCE_FAILURES_DIR);

/// How a rendered picture differs from its reference.
struct Comparison {
  qsizetype differing = 0; // pixels beyond kChannelTolerance, or in one picture only
  qsizetype gross = 0; // pixels at kGrossDifference or beyond, or in one picture only
  int largest = 0; // the largest channel difference
  /// The reference faded to light grey, differing pixels red, pixels within the tolerance blue.
  QImage marked;

  bool fails() const { return differing > kDifferingPixelsAllowed || gross > 0; }
};

int channelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// Compares over the area of both pictures: a pixel in only one of them differs grossly.
Comparison compare(const QImage &referenceImage, const QImage &renderedImage) {
  const QImage reference = referenceImage.convertToFormat(QImage::Format_RGB32);
  const QImage rendered = renderedImage.convertToFormat(QImage::Format_RGB32);
  Comparison c;
  c.marked = QImage(reference.size().expandedTo(rendered.size()), QImage::Format_RGB32);
  c.marked.fill(Qt::white);
  const QRect both = reference.rect().intersected(rendered.rect());
  for (int y = 0; y < c.marked.height(); ++y) {
    auto *mark = reinterpret_cast<QRgb *>(c.marked.scanLine(y));
    for (int x = 0; x < c.marked.width(); ++x) {
      if (!both.contains(x, y)) {
        ++c.differing;
        ++c.gross;
        c.largest = 255;
        mark[x] = qRgb(255, 0, 0);
        continue;
      }
      const QRgb was = reinterpret_cast<const QRgb *>(reference.constScanLine(y))[x];
      const QRgb is = reinterpret_cast<const QRgb *>(rendered.constScanLine(y))[x];
      const int d = channelDifference(was, is);
      c.largest = std::max(c.largest, d);
      if (d > kChannelTolerance) ++c.differing;
      if (d >= kGrossDifference) ++c.gross;
      const int faded = 255 - (255 - qGray(was)) / 4;
      mark[x] = d > kChannelTolerance ? qRgb(255, 0, 0) : d > 0 ? qRgb(0, 0, 255) : qRgb(faded, faded, faded);
    }
  }
  return c;
}

/// Writes a picture into the failures folder and returns its path; empty when it cannot.
QString writeFailure(const QImage &picture, const QString &fileName) {
  const QString path = QDir(kFailuresDir).filePath(fileName);
  return QDir().mkpath(kFailuresDir) && picture.save(path) ? path : QString();
}

} // namespace

class ReferenceTest final : public QObject {
  Q_OBJECT

  /// A picture as the scenes render it now.
  struct Rendering {
    QImage picture;
    QStringList scenes; // every scene that rendered a picture of this name: one, or a clash
  };

  /// Every scene's pictures by name, at zoom 1 and at the reference zooms.
  static QMap<QString, Rendering> renderAll() {
    QMap<QString, Rendering> all;
    shots::renderReferencePictures([&](const QString &scene, const QString &name, const QImage &picture) {
      Rendering &r = all[name];
      r.picture = picture;
      r.scenes << scene;
    });
    return all;
  }

  QMap<QString, Rendering> m_rendered;

private slots:
  void initTestCase() {
    test::setUpOnce();
    QDir(kFailuresDir).removeRecursively(); // only this run's failures are left there
    m_rendered = renderAll();
    QVERIFY2(!m_rendered.isEmpty(), "no scene rendered a picture");
  }

  /// One row per picture a scene renders and per reference picture.
  void matchesReference_data() {
    QTest::addColumn<QString>("name");
    QStringList names = m_rendered.keys();
    for (const QString &file : QDir(kReferenceDir).entryList({QStringLiteral("*.png")}, QDir::Files))
      names << file.chopped(4);
    names.removeDuplicates();
    names.sort();
    for (const QString &name : names) QTest::newRow(qPrintable(name)) << name;
  }

  void matchesReference() {
    QFETCH(QString, name);
    const QString referencePath = QDir(kReferenceDir).filePath(name + QStringLiteral(".png"));
    const auto rendering = m_rendered.constFind(name);
    if (rendering == m_rendered.cend())
      QFAIL(qPrintable(QStringLiteral("no scene renders %1 (see any warning above); if none is meant to, "
                                      "`make reference-pictures` removes the reference %2")
                           .arg(name, referencePath)));
    QVERIFY2(rendering->scenes.size() == 1,
             qPrintable(QStringLiteral("the scenes %1 each render a picture named %2: give each its own name")
                            .arg(rendering->scenes.join(QStringLiteral(", ")), name)));

    const QImage &picture = rendering->picture;
    const QString pictureFile = name + QStringLiteral(".png");
    const QImage reference(referencePath);
    if (reference.isNull())
      QFAIL(qPrintable(QStringLiteral("no reference picture %1 for scene %2: `make reference-pictures` writes every "
                                      "reference from the current build; look at the new picture %3 first")
                           .arg(referencePath, rendering->scenes.constFirst(), writeFailure(picture, pictureFile))));

    const Comparison c = compare(reference, picture);
    if (!c.fails()) return;
    const QString rendered = writeFailure(picture, pictureFile);
    const QString marked = writeFailure(c.marked, name + QStringLiteral("-difference.png"));
    const QString size = reference.size() == picture.size()
                             ? QString()
                             : QStringLiteral(" (the picture is %1 x %2, its reference %3 x %4)")
                                   .arg(picture.width())
                                   .arg(picture.height())
                                   .arg(reference.width())
                                   .arg(reference.height());
    QFAIL(qPrintable(
        QStringLiteral("scene %1 draws %2 unlike its reference%3: %4 pixels differ by more than %5 (at most %6 may), "
                       "%7 by %8 or more (none may), by up to %9.\n   reference:   %10\n   rendered:    %11\n"
                       "   differences: %12 (red: beyond the tolerance, blue: within it)\n"
                       "If the change is meant, `make reference-pictures` rewrites the references.")
            .arg(rendering->scenes.constFirst(), name, size)
            .arg(c.differing)
            .arg(kChannelTolerance)
            .arg(kDifferingPixelsAllowed)
            .arg(c.gross)
            .arg(kGrossDifference)
            .arg(c.largest)
            .arg(referencePath, rendered, marked)));
  }

  /// Rendering everything a second time in the same program draws every pixel the same: nothing
  /// drawn depends on timing or on what was rendered before, so a reference can be exact.
  void renderingIsRepeatable() {
    const QMap<QString, Rendering> again = renderAll();
    QCOMPARE(again.keys(), m_rendered.keys());
    QStringList changed;
    for (auto it = again.cbegin(); it != again.cend(); ++it)
      if (it->picture.convertToFormat(QImage::Format_RGB32) !=
          m_rendered.value(it.key()).picture.convertToFormat(QImage::Format_RGB32))
        changed << it.key();
    QVERIFY2(changed.isEmpty(),
             qPrintable(QStringLiteral("drawn otherwise the second time: %1").arg(changed.join(QStringLiteral(", ")))));
  }
};

QTEST_MAIN(ReferenceTest)
#include "tst_reference.moc"
