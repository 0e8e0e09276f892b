#pragma once

#include <QString>

// The box under the well whose text is the score. The text is the only copy of the score.
class ScoreBox {
public:
    virtual ~ScoreBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};
