// Writes the program's icon as a Windows icon file, at the sizes Windows shows it in Explorer,
// the Start menu, the taskbar and "Apps & features", each as a PNG inside the file:
//   zelmora-icon OUTPUT.ico
#include <QBuffer>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "shell/menupictures.h"

namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

QByteArray pngOfIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    zelmora::drawAppIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The icon file: a header, one directory entry per size, then the pictures in that order.
QByteArray iconFile() {
    std::vector<QByteArray> pictures;
    for (const int size : kSizes) {
        pictures.push_back(pngOfIcon(size));
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(pictures.size());
    out << quint16(0) << quint16(1) << count;
    quint32 offset = 6 + 16 * count;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // 256 is written as 0: the field is one byte.
        const auto side = static_cast<quint8>(kSizes[i] % 256);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pictures[i].size()) << offset;
        offset += static_cast<quint32>(pictures[i].size());
    }
    for (const QByteArray& picture : pictures) {
        out.writeRawData(picture.constData(), static_cast<int>(picture.size()));
    }
    return file;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelmora-icon OUTPUT.ico\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(iconFile()) < 0 || !file.commit()) {
        std::fprintf(stderr, "zelmora-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
