// Build step: renders each SVG picture to PNG at its own size and at twice
// it (name@2x.png), so that the game loads plain images and never parses SVG.
//   render_pictures OUT_DIR file.svg...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_pictures OUT_DIR file.svg...\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
      std::fprintf(stderr, "render_pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    const QString base = QFileInfo(path).completeBaseName();
    for (int scale : {1, 2}) {
      QImage img(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize() * scale)));
      p.end();
      const QString name = base + (scale == 1 ? ".png" : "@2x.png");
      if (!img.save(out.filePath(name), "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
        return 1;
      }
    }
  }
  return 0;
}
