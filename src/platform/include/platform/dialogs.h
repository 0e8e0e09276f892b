#pragma once

#include <QString>

// Modal boxes titled "Zembrit".
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button only; returns when the player has closed it.
    virtual void showMessage(const QString& text) = 0;
    // A one-line question with an empty default; cancelling answers the empty text.
    virtual QString askText(const QString& prompt) = 0;
};
