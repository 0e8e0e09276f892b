#pragma once

#include "platform/surface.h"
#include "twips.h"

#include <QImage>
#include <QWidget>
#include <functional>

// Picture1: the well's drawing surface. It keeps its picture in an image at device
// resolution, so an uncovered window comes back without the game painting anything, and
// each box repaints only its own rectangle. It is the only widget that takes the keyboard;
// assistive technology knows it as a canvas named «Игровое поле».
class WellView final : public QWidget, public Surface {
    Q_OBJECT
public:
    explicit WellView(QWidget* parent = nullptr);

    void fillBox(int left, int top, int right, int bottom, Rgb colour) override;
    void clear() override;

    // Pattern mode: each coloured cell painted from now on also carries the mark of its code.
    void setPatterns(bool on) { m_patterns = on; }
    bool patterns() const { return m_patterns; }

    // The key code, then the typed text, as the well receives a key.
    void setKeyHandler(std::function<void(int key, const QString& text)> handler);

    // The colour shown at a logical pixel, read from the kept picture.
    QRgb pixelAt(QPoint logical) const;
    // The kept picture, at device resolution: each box covers the device pixels between the
    // deviceEdge() of its boundaries.
    const QImage& picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void ensureImage();

    QImage m_image;
    bool m_patterns = false;
    std::function<void(int, const QString&)> m_keyHandler;
};
