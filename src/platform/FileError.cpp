// The error a failing data-file read throws.
#include "FileError.h"

#include "ProgramFolder.h"

namespace zetron {

FileError::FileError(QString message, QString file)
    : m_message(std::move(message))
    , m_file(std::move(file))
    , m_utf8(m_message.toUtf8())
{
}

FileError FileError::cannotOpen(const QString& logicalPath)
{
    const QString shown = ProgramFolder::relative(logicalPath);
    return FileError(QStringLiteral("Nie można otworzyć pliku „%1”.").arg(shown), shown);
}

FileError FileError::cannotRead(const QString& logicalPath)
{
    const QString shown = ProgramFolder::relative(logicalPath);
    return FileError(QStringLiteral("Nie można odczytać pliku „%1”.").arg(shown), shown);
}

FileError FileError::damaged(const QString& logicalPath)
{
    const QString shown = ProgramFolder::relative(logicalPath);
    return FileError(QStringLiteral("Plik „%1” jest uszkodzony.").arg(shown), shown);
}

} // namespace zetron
