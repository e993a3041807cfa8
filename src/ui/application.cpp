#include "ui/application.h"

#include "ui/look.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <optional>

namespace zelmora::ui {

namespace {

/// The application icon, drawn from the pictures in the program's resources. A picture is
/// decoded only when something asks for that size: many window systems never show a window
/// icon at all.
class ResourceIconEngine final : public QIconEngine {
public:
  QIconEngine *clone() const override { return new ResourceIconEngine(*this); }
  QString key() const override { return QStringLiteral("zelmora-resource-icon"); }
  bool isNull() override { return false; }

  QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override {
    QList<QSize> sizes;
    for (const int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
    const int side = qRound(qMin(size.width(), size.height()) * scale);
    if (side <= 0) return {};
    const QPixmap &picture = pictureFor(side);
    QPixmap result = picture.width() == side
                         ? picture
                         : picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(scale);
    return result;
  }

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
  }

private:
  static constexpr std::array<int, 5> kSides{16, 24, 32, 48, 64};

  /// The smallest picture at least `side` pixels square, else the largest; decoded once.
  const QPixmap &pictureFor(int side) {
    const auto larger = std::lower_bound(kSides.begin(), kSides.end(), side);
    const auto at = static_cast<std::size_t>(larger == kSides.end() ? kSides.size() - 1 : larger - kSides.begin());
    std::optional<QPixmap> &picture = m_pictures[at];
    if (!picture) {
      // Read as PNG and nothing else: left to guess, the reader would first load and ask every
      // image plugin installed.
      QFile file(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(kApplicationId)).arg(kSides[at]));
      QImage image;
      if (file.open(QIODevice::ReadOnly)) {
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        reader.read(&image);
      }
      picture = QPixmap::fromImage(image);
    }
    return *picture;
  }

  std::array<std::optional<QPixmap>, kSides.size()> m_pictures{};
};

/// Qt's own Arabic words for its standard buttons (نعم, لا, موافق), whatever the desktop's
/// language: every box of the program asks in Arabic. Without the translation installed the
/// buttons stay in English and the program runs on.
void installArabicStandardButtons(QApplication &app) {
  auto *translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

} // namespace

void setUpApplication(QApplication &app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setApplicationName(QStringLiteral("Zelmora"));
  // The desktop matches our windows to the installed desktop entry by this id (Wayland app id).
  QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  // Every screen is a top-level window and takes this icon, in the sizes window managers ask for.
  QApplication::setWindowIcon(QIcon(new ResourceIconEngine));
  // Closing any window ends the program through the flow, which also hides the rest.
  app.setQuitOnLastWindowClosed(false);
  registerFontSubstitutions();
  installArabicStandardButtons(app);
}

} // namespace zelmora::ui
