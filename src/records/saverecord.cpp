#include "saverecord.h"

#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "recordline.h"
#include "recordsfile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace {

constexpr qsizetype TooLong = 15;

const QString CannotWriteMessage = QStringLiteral("Не могу записать файл рекордов!");

// The accepted answer; empty when the player gave no name or cancelled.
QString askName(Dialogs& dialogs)
{
    for (;;) {
        const QString answer = dialogs.askText(QStringLiteral("Как Вас зовут?"));
        if (answer.contains(u"=="))
            dialogs.showMessage(QStringLiteral("Так нельзя..."));
        else if (answer.toUcs4().size() >= TooLong) // characters, not UTF-16 halves
            dialogs.showMessage(QStringLiteral("Слишком длинно!"));
        else
            return answer;
    }
}

// QSaveFile::commit() puts the new file in place even after a failed or short write (Qt 6.4),
// so the file is opened unbuffered, every byte's write is checked, and an incomplete file is
// discarded instead.
bool writeAndCommit(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The first record: the file is created holding its line alone.
SaveResult createRecords(const QString& path, const QString& scoreText, Dialogs& dialogs)
{
    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !writeAndCommit(file, scrambledText(recordLine(answer, scoreText)))) {
        dialogs.showMessage(CannotWriteMessage);
        return SaveResult::CannotWrite;
    }
    return SaveResult::Done;
}

// Replaces the content of the open records file by `bytes`, which begin with the lines already
// in it. Normally a new file takes the old one's place in one step, so nothing is lost if the
// program dies or the disk fills meanwhile. When the folder takes no new file, the bytes are
// written over the old ones: those that are already there are written unchanged, so an interrupted
// write leaves at most an unfinished last line, which no reader takes for a line.
bool replaceContent(QFile& open, const QByteArray& bytes)
{
    QSaveFile replacement(open.fileName());
    if (replacement.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeAndCommit(replacement, bytes);
    return open.seek(0) && open.write(bytes) == bytes.size() && open.flush() &&
           open.resize(bytes.size());
}

// A later record: added as the last line when it beats every stored score.
SaveResult addRecord(const QString& path, const QString& scoreText, Dialogs& dialogs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        dialogs.showMessage(CannotWriteMessage);
        return SaveResult::CannotWrite;
    }
    // Failures from here on have no message: the file stays as it was and the game goes on.
    const std::optional<QString> plain = readWhole(file);
    if (!plain)
        return SaveResult::Done;
    const QStringList lines = splitLines(*plain);

    std::int32_t best = 0;
    for (const QString& line : lines)
        best = std::max(best, scoreReading(line));
    if (!(numericValue(scoreText) > best))
        return SaveResult::Done;

    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;

    // Every line read goes back in its place, however many there are.
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    text += recordLine(answer, scoreText);
    replaceContent(file, scrambledText(text));
    return SaveResult::Done;
}

} // namespace

SaveResult SaveRecord(const QString& folder, const QString& scoreText, Dialogs& dialogs)
{
    const QString path = recordsPath(folder);
    if (!recordsPresent(path))
        return createRecords(path, scoreText, dialogs);
    return addRecord(path, scoreText, dialogs);
}
