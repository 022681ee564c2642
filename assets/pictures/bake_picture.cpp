// Turns one of the game's PNG pictures into the ready pixels the game shows, at build time:
//   bake_picture <picture.png> <output>
// The output is a 16-byte header (the bytes "ORVP", then the width, the height and the QImage
// format as 32-bit numbers of the building machine) followed by the rows, four bytes a pixel.
// The pixels are those a screen's pixmap holds once Qt has decoded the PNG: opaque pictures as
// RGB32, the others premultiplied. The game then shows them from its own read-only pages,
// without decoding or copying anything.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdio>

namespace {

bool opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: bake_picture <picture.png> <output>\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "bake_picture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    image = image.convertToFormat(opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);

    const std::uint32_t shape[] = {std::uint32_t(image.width()), std::uint32_t(image.height()),
                                   std::uint32_t(image.format())};
    QFile output(QString::fromLocal8Bit(argv[2]));
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate)
                   && output.write("ORVP", 4) == 4
                   && output.write(reinterpret_cast<const char*>(shape), sizeof shape) == sizeof shape;
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 length = qint64(image.width()) * 4;
        written = output.write(reinterpret_cast<const char*>(image.constScanLine(y)), length) == length;
    }
    if (!written || !output.flush()) {
        std::fprintf(stderr, "bake_picture: %s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
