#pragma once

#include <QString>
#include <utility>

// Modal boxes titled "Zembrit".
class Dialogs {
public:
    // A one-line question: the prompt, the text the entry opens with (the player may keep or
    // change it), what a screen reader reads as its description, and what it is told at once
    // as the entry opens (none when empty).
    struct Question {
        Question(QString prompt, QString text = {}, QString description = {},
                 QString announcement = {})
            : prompt(std::move(prompt)), text(std::move(text)), description(std::move(description)),
              announcement(std::move(announcement))
        {
        }
        QString prompt;
        QString text;
        QString description;
        QString announcement;
    };

    virtual ~Dialogs() = default;
    // A message with an OK button only; returns when the player has closed it.
    virtual void showMessage(const QString& text) = 0;
    // The answer as the entry holds it when accepted; cancelling answers the empty text.
    virtual QString askText(const Question& question) = 0;
};
