#pragma once

#include "platform/scorebox.h"

#include <QLabel>

// The score box as the main window shows it: a label whose text is the score.
class LabelScoreBox final : public ScoreBox {
public:
    explicit LabelScoreBox(QLabel& label) : m_label(label) {}

    QString text() const override { return m_label.text(); }
    void setText(const QString& text) override { m_label.setText(text); }

private:
    QLabel& m_label;
};
