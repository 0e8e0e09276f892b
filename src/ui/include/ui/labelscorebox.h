#pragma once

#include "platform/scorebox.h"

#include <QLabel>

// The score box as the main window shows it: a label whose text is the score. For assistive
// technology it is named by what it holds, the score with its caption, and by the caption
// alone while it is empty.
class LabelScoreBox final : public ScoreBox {
public:
    LabelScoreBox(QLabel& label, const QString& caption) : m_label(label), m_caption(caption)
    {
        nameAfter(m_label.text());
    }

    QString text() const override { return m_label.text(); }
    void setText(const QString& text) override
    {
        m_label.setText(text);
        nameAfter(text);
    }

private:
    void nameAfter(const QString& text)
    {
        m_label.setAccessibleName(text.isEmpty() ? m_caption
                                                 : QStringLiteral("%1: %2").arg(m_caption, text));
    }

    QLabel& m_label;
    QString m_caption;
};
