#include "ui/wellview.h"

#include "game/paint.h"
#include "ui/cellmarks.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr QSize wellSize(px(4050), px(7200));
}

WellView::WellView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(wellSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the image covers every pixel
}

void WellView::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_image.isNull() && qFuzzyCompare(m_image.devicePixelRatioF(), ratio))
        return;
    QImage image(wellSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (m_image.isNull()) {
        image.fill(Qt::white);
    } else { // moved to a screen of another scale: keep the picture, cells stay solid
        QPainter painter(&image);
        painter.drawImage(QRect(QPoint(), wellSize), m_image);
    }
    m_image = std::move(image);
}

void WellView::fillBox(int left, int top, int right, int bottom, Rgb colour)
{
    ensureImage();
    const QRect box(QPoint(left / TwipsPerPixel, top / TwipsPerPixel),
                    QPoint(right / TwipsPerPixel - 1, bottom / TwipsPerPixel - 1));
    QPainter painter(&m_image);
    painter.fillRect(box, QColor::fromRgb(colour));
    if (m_patterns) {
        if (const std::optional<ColorCode> code = markedCode(colour)) {
            // Each whole cell of the box carries its own mark.
            for (int y = top / CELL; y < bottom / CELL; ++y)
                for (int x = left / CELL; x < right / CELL; ++x)
                    paintCellMark(painter, QPoint(px(x * CELL), px(y * CELL)), *code);
        }
    }
    update(box);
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
    return m_image.pixel(logical * m_image.devicePixelRatioF());
}

void WellView::paintEvent(QPaintEvent* event)
{
    ensureImage();
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_image.devicePixelRatioF();
    painter.drawImage(area, m_image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void WellView::keyPressEvent(QKeyEvent* event)
{
    if (m_keyHandler)
        m_keyHandler(event->key(), event->text());
    event->accept();
}
