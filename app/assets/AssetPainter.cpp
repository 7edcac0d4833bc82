// Draws the package images (logos and live-tile icons) into a folder at build time, so the
// package carries no binary files in the source tree. Geometry only, no text: it needs no fonts
// and no application object.
//
// Usage: zandrell-assets <output folder>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace {

const QColor Accent(0x00, 0x63, 0xb1);
const QColor White(Qt::white);

// Level 1 is a full battery, level 4 an almost empty one.
constexpr int LevelCount = 4;
const std::array<QColor, LevelCount> LevelColours = {
    QColor(0x2e, 0xcc, 0x71), // green
    QColor(0xa8, 0xc8, 0x2a), // yellow-green
    QColor(0xe6, 0x7e, 0x22), // orange
    QColor(0xe7, 0x4c, 0x3c), // red
};

constexpr int TileIconSize = 150;

int FilledBarsFor(int level)
{
    return LevelCount + 1 - level;
}

// A horizontal battery: a rounded body, the terminal on the right, and four bar slots filled
// from the left. Everything scales with the body height so one routine serves 44 to 310 px.
void PaintBattery(QPainter& painter, const QRectF& bounds, int filledBars, const QColor& outline,
                  const QColor& barColour)
{
    const qreal terminalWidth = bounds.height() * 0.14;
    const QRectF body(bounds.left(), bounds.top(), bounds.width() - terminalWidth, bounds.height());
    const qreal stroke = bounds.height() * 0.1;
    const qreal radius = bounds.height() * 0.14;

    painter.setPen(QPen(outline, stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = stroke / 2;
    painter.drawRoundedRect(body.adjusted(half, half, -half, -half), radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    const qreal terminalHeight = bounds.height() * 0.4;
    painter.drawRoundedRect(
        QRectF(body.right(), bounds.center().y() - terminalHeight / 2, terminalWidth, terminalHeight),
        terminalWidth * 0.3, terminalWidth * 0.3);

    // The gap between the outline and the bars equals the gap between bars.
    const qreal gap = stroke * 0.8;
    const QRectF inner = body.adjusted(stroke + gap, stroke + gap, -(stroke + gap), -(stroke + gap));
    const qreal barWidth = (inner.width() - gap * (LevelCount - 1)) / LevelCount;
    painter.setBrush(barColour);
    for (int bar = 0; bar < filledBars; ++bar) {
        painter.drawRect(QRectF(inner.left() + bar * (barWidth + gap), inner.top(), barWidth, inner.height()));
    }
}

// The battery glyph of the logos: wide as a battery is, centred, three bars of four.
void PaintLogo(QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), Accent);
    const qreal side = std::min(image.width(), image.height());
    // At window-icon sizes a tile's margin would leave the glyph too small to read.
    const qreal height = side * (side <= 64 ? 0.42 : 0.34);
    const qreal width = height * 1.9;
    const QRectF bounds((image.width() - width) / 2, (image.height() - height) / 2, width, height);
    PaintBattery(painter, bounds, 3, White, White);
}

void PaintBatteryTile(QImage& image, int level, bool coloured)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = image.width() * 0.76;
    const qreal height = width * 0.52;
    const QRectF bounds((image.width() - width) / 2, (image.height() - height) / 2, width, height);
    const QColor bars = coloured ? LevelColours.at(level - 1) : White;
    PaintBattery(painter, bounds, FilledBarsFor(level), White, bars);
}

// The mouth follows the charge: smile, straight, open, frown.
void PaintMouth(QPainter& painter, const QRectF& face, int level, qreal stroke)
{
    const qreal cx = face.center().x();
    const qreal mouthWidth = face.width() * 0.46;
    const qreal left = cx - mouthWidth / 2;
    const qreal right = cx + mouthWidth / 2;
    const qreal y = face.top() + face.height() * 0.66;
    const qreal curve = face.height() * 0.16;

    painter.setPen(QPen(White, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    switch (level) {
    case 1:
        mouth.moveTo(left, y - curve / 2);
        mouth.quadTo(cx, y + curve * 1.5, right, y - curve / 2);
        painter.drawPath(mouth);
        break;
    case 2:
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        break;
    case 3: {
        const qreal r = face.width() * 0.1;
        painter.drawEllipse(QPointF(cx, y), r * 0.85, r);
        break;
    }
    default:
        mouth.moveTo(left, y + curve);
        mouth.quadTo(cx, y - curve, right, y + curve);
        painter.drawPath(mouth);
        break;
    }
}

void PaintFaceTile(QImage& image, int level, bool coloured)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal diameter = image.width() * 0.76;
    const QRectF face((image.width() - diameter) / 2, (image.height() - diameter) / 2, diameter, diameter);
    const qreal stroke = diameter * 0.06;

    if (coloured) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(LevelColours.at(level - 1));
        painter.drawEllipse(face);
    }
    painter.setPen(QPen(White, stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(face.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));

    painter.setPen(Qt::NoPen);
    painter.setBrush(White);
    const qreal eyeRadius = diameter * 0.06;
    const qreal eyeY = face.top() + diameter * 0.38;
    painter.drawEllipse(QPointF(face.left() + diameter * 0.35, eyeY), eyeRadius, eyeRadius);
    painter.drawEllipse(QPointF(face.left() + diameter * 0.65, eyeY), eyeRadius, eyeRadius);

    PaintMouth(painter, face, level, stroke);
}

bool Write(const QDir& root, const QString& relativePath, int width, int height,
           const std::function<void(QImage&)>& paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    paint(image);
    const QString path = root.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "zandrell-assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zandrell-assets <output folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    ok &= Write(root, "StoreLogo.png", 50, 50, PaintLogo);
    ok &= Write(root, "Square44x44Logo.png", 44, 44, PaintLogo);
    ok &= Write(root, "Square150x150Logo.png", 150, 150, PaintLogo);
    ok &= Write(root, "Wide310x150Logo.png", 310, 150, PaintLogo);

    for (int level = 1; level <= LevelCount; ++level) {
        const QString n = QString::number(level);
        ok &= Write(root, "LiveTileIcons/basic/bl" + n + ".png", TileIconSize, TileIconSize,
                    [level](QImage& image) { PaintBatteryTile(image, level, false); });
        ok &= Write(root, "LiveTileIcons/basicColor/bcl" + n + ".png", TileIconSize, TileIconSize,
                    [level](QImage& image) { PaintBatteryTile(image, level, true); });
        ok &= Write(root, "LiveTileIcons/smily/sl" + n + ".png", TileIconSize, TileIconSize,
                    [level](QImage& image) { PaintFaceTile(image, level, false); });
        ok &= Write(root, "LiveTileIcons/smilyColor/scl" + n + ".png", TileIconSize, TileIconSize,
                    [level](QImage& image) { PaintFaceTile(image, level, true); });
    }
    return ok ? 0 : 1;
}
