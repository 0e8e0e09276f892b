#include "ui/commandkeys.h"

#include <QCoreApplication>
#include <array>
#include <initializer_list>

namespace {

constexpr std::array bindings = {
    CommandBinding{Command::Left, Qt::Key_Left, 0, nullptr, {}},
    CommandBinding{Command::Right, Qt::Key_Right, 0, nullptr, {}},
    CommandBinding{Command::CycleUp, Qt::Key_Up, 0, nullptr, {}},
    CommandBinding{Command::CycleDown, Qt::Key_Down, 0, nullptr, {}},
    CommandBinding{Command::Drop, Qt::Key_Space, 0, nullptr, {}},
    CommandBinding{Command::Start, Qt::Key{}, u'П',
                   //: The menu items: "&" underlines the letter that chooses the item with Alt.
                   QT_TRANSLATE_NOOP("frmMain", "&Пуск"),
                   //: What a command's letter does, in the About window's list of keys.
                   QT_TRANSLATE_NOOP3("frmAbout", "Пуск игрушки", "what a command does")},
    CommandBinding{Command::Pause, Qt::Key{}, u'А', QT_TRANSLATE_NOOP("frmMain", "П&ауза"),
                   QT_TRANSLATE_NOOP3("frmAbout", "Пауза/возобновление", "what a command does")},
    CommandBinding{Command::About, Qt::Key{}, u'О', QT_TRANSLATE_NOOP("frmMain", "&О программе"),
                   QT_TRANSLATE_NOOP3("frmAbout", "О программе", "what a command does")},
    CommandBinding{Command::Records, Qt::Key{}, u'Р', QT_TRANSLATE_NOOP("frmMain", "&Рекорды"),
                   QT_TRANSLATE_NOOP3("frmAbout", "Показать рекорды", "what a command does")},
    CommandBinding{Command::Exit, Qt::Key{}, u'В', QT_TRANSLATE_NOOP("frmMain", "&Выход"),
                   QT_TRANSLATE_NOOP3("frmAbout", "Конец игры", "what a command does")},
};

bool givenBy(const CommandBinding& binding, QChar typed)
{
    return binding.letter != 0 &&
           (typed == QChar(binding.letter) || typed == latinOnTheSameKey(QChar(binding.letter)));
}

} // namespace

std::span<const CommandBinding> commandBindings()
{
    return bindings;
}

std::vector<Command> commandsOfKey(int key, const QString& text)
{
    std::vector<Command> commands;
    for (const CommandBinding& binding : bindings)
        if (binding.letter == 0 && binding.key == key)
            commands.push_back(binding.command);
    for (const QChar typed : text.toUpper())
        for (const CommandBinding& binding : bindings)
            if (givenBy(binding, typed)) {
                commands.push_back(binding.command);
                if (binding.command == Command::Exit)
                    return commands;
            }
    return commands;
}

QChar latinOnTheSameKey(QChar letter)
{
    static constexpr char16_t cyrillic[] = u"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
    static constexpr char latin[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    const QChar upper = letter.toUpper();
    for (std::size_t i = 0; i + 1 < std::size(cyrillic); ++i)
        if (upper == QChar(cyrillic[i]))
            return QChar::fromLatin1(latin[i]);
    return upper;
}

namespace {

// `pattern` with each marker %1 to %9 replaced by the value of its number, whichever markers the
// pattern holds: QString::arg() fills the lowest marker present first, so a translation that
// leaves one out would get the wrong values in the others.
QString filledByNumber(const QString& pattern, std::initializer_list<QString> values)
{
    QString filled;
    filled.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const char16_t next = i + 1 < pattern.size() ? pattern.at(i + 1).unicode() : 0;
        const int number = c == u'%' && next >= u'1' && next <= u'9' ? next - u'0' : 0;
        if (number >= 1 && std::size_t(number) <= values.size()) {
            filled += *(values.begin() + (number - 1));
            ++i;
        } else {
            filled += c;
        }
    }
    return filled;
}

} // namespace

QString keyLine(const CommandBinding& binding)
{
    const QChar letter(binding.letter);
    //: A command's line in the About window: %1 is its letter on the Russian layout, %2 the
    //: Latin letter on the same key, %3 what it does. Each marker is filled by its number, and
    //: a line may leave %1 out: outside Russian, name only the Latin letter the player presses
    //: (English: "%2 - %3;", which reads "G - Start a game;").
    return filledByNumber(QCoreApplication::translate("frmAbout", "%1 (%2) - %3;"),
                          {QString(letter), QString(latinOnTheSameKey(letter)),
                           QCoreApplication::translate("frmAbout", binding.purpose.source,
                                                       binding.purpose.disambiguation)});
}
