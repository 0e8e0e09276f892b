#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `answer` with the program's modal window once the modal showing that the caller starts
// next has begun. `answer` must hide or close the window, or the showing never returns.
inline void whenModal(std::function<void(QWidget*)> answer)
{
    QTimer::singleShot(0, qApp, [answer] { answer(QApplication::activeModalWidget()); });
}
