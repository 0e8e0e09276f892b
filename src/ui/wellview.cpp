#include "ui/wellview.h"

#include "accessibility.h"
#include "game/paint.h"
#include "ui/cellmarks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr QSize wellSize(px(WellWidthTwips), px(WellHeightTwips));

// A box in twips as the device pixels it covers: from the device edge of its near boundaries
// up to that of its far ones.
QRect deviceBox(int left, int top, int right, int bottom, qreal ratio)
{
    return QRect(QPoint(deviceEdge(left, ratio), deviceEdge(top, ratio)),
                 QPoint(deviceEdge(right, ratio) - 1, deviceEdge(bottom, ratio) - 1));
}

// The kept picture as plain device pixels, sharing its memory: what is painted through it
// lands on whole device pixels, whatever the picture's device pixel ratio.
QImage deviceView(QImage& picture)
{
    return QImage(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format());
}

// The same for reading only.
QImage deviceView(const QImage& picture)
{
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format());
}

// The first device pixel past an edge that may lie inside a pixel. An edge on a pixel
// boundary but for the rounding of its computation has nothing of the next pixel.
int pastEdge(qreal edge)
{
    return qCeil(edge - 1e-6);
}

} // namespace

WellView::WellView(QWidget* parent) : QWidget(parent)
{
    installAccessibility();
    //: The well's name for assistive technology.
    setAccessibleName(QCoreApplication::translate("frmMain", "Игровое поле"));
    setFixedSize(wellSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the image covers every pixel
}

void WellView::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_image.isNull() && qFuzzyCompare(m_image.devicePixelRatioF(), ratio))
        return;
    QImage image(deviceEdge(WellWidthTwips, ratio), deviceEdge(WellHeightTwips, ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (m_image.isNull()) {
        image.fill(Qt::white);
    } else {
        // Moved to a screen of another scale: keep the picture, cell by cell onto the new
        // edges, so that the cells stay solid and still meet.
        const qreal old = m_image.devicePixelRatioF();
        QImage target = deviceView(image);
        QPainter painter(&target);
        for (int y = 0; y < WellHeightTwips; y += CELL)
            for (int x = 0; x < WellWidthTwips; x += CELL)
                painter.drawImage(deviceBox(x, y, x + CELL, y + CELL, ratio),
                                  deviceView(std::as_const(m_image)),
                                  deviceBox(x, y, x + CELL, y + CELL, old));
    }
    m_image = std::move(image);
}

void WellView::fillBox(int left, int top, int right, int bottom, Rgb colour)
{
    ensureImage();
    const qreal ratio = m_image.devicePixelRatioF();
    const QRect box = deviceBox(left, top, right, bottom, ratio);
    QImage target = deviceView(m_image);
    QPainter painter(&target);
    painter.fillRect(box, QColor::fromRgb(colour));
    if (m_patterns) {
        if (const std::optional<ColorCode> code = markedCode(colour)) {
            // Each whole cell of the box carries its own mark.
            for (int y = top / CELL; y < bottom / CELL; ++y)
                for (int x = left / CELL; x < right / CELL; ++x)
                    paintCellMark(
                        painter,
                        deviceBox(x * CELL, y * CELL, (x + 1) * CELL, (y + 1) * CELL, ratio), ratio,
                        *code);
        }
    }
    painter.end();
    // In logical pixels. Where the scale is uneven the picture may lie up to a device pixel
    // off the widget's own grid (see paintEvent): a logical pixel more on every side.
    QRect logical =
        QRectF(QPointF(box.topLeft()) / ratio, QSizeF(box.size()) / ratio).toAlignedRect();
    if (ratio != qFloor(ratio))
        logical.adjust(-1, -1, 1, 1);
    update(logical & rect());
}

void WellView::clear()
{
    ensureImage();
    m_image.fill(Qt::white);
    update();
}

void WellView::setKeyHandler(std::function<void(int, const QString&)> handler)
{
    m_keyHandler = std::move(handler);
}

QRgb WellView::pixelAt(QPoint logical) const
{
    if (m_image.isNull())
        return qRgb(255, 255, 255);
    const qreal ratio = m_image.devicePixelRatioF();
    return m_image.pixel(deviceEdge(logical.x() * TwipsPerPixel, ratio),
                         deviceEdge(logical.y() * TwipsPerPixel, ratio));
}

void WellView::paintEvent(QPaintEvent* event)
{
    ensureImage();
    QPainter painter(this);
    // The picture goes to the device one to one. At an uneven scale the widget's corner may
    // lie inside a device pixel, and Qt's own scaling would round each repainted area on its
    // own, letting a device row or column of one area slip under its neighbour. So the picture
    // is placed once for all repaints: its far edges on the device pixels that hold the
    // widget's far edges. A strip the widget covers beyond the picture is the well's white.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF widget = toDevice.mapRect(QRectF(rect()));
    const QPoint corner(pastEdge(widget.right()) - m_image.width(),
                        pastEdge(widget.bottom()) - m_image.height());
    const QRect placed(corner, m_image.size());
    const QRect exposed = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
    painter.setWorldTransform(toDevice.inverted()); // device pixels from here on
    if (const QRect shown = exposed & placed; !shown.isEmpty())
        painter.drawImage(shown.topLeft(), deviceView(std::as_const(m_image)),
                          shown.translated(-corner));
    for (const QRect& strip : QRegion(exposed).subtracted(placed))
        painter.fillRect(strip, Qt::white);
}

void WellView::keyPressEvent(QKeyEvent* event)
{
    if (m_keyHandler)
        m_keyHandler(event->key(), event->text());
    event->accept();
}
