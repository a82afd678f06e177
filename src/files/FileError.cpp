// The error a failing data-file read throws.
#include "FileError.h"

namespace zetron {

FileError::FileError(QString message, QString file)
    : m_message(std::move(message))
    , m_file(std::move(file))
    , m_utf8(m_message.toUtf8())
{
}

QString FileError::shown(const QString& name)
{
    QString shown = name;
    shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return shown;
}

FileError FileError::cannotOpen(const QString& name)
{
    const QString file = shown(name);
    return FileError(QStringLiteral("Nie można otworzyć pliku „%1”.").arg(file), file);
}

FileError FileError::cannotRead(const QString& name)
{
    const QString file = shown(name);
    return FileError(QStringLiteral("Nie można odczytać pliku „%1”.").arg(file), file);
}

FileError FileError::damaged(const QString& name)
{
    const QString file = shown(name);
    return FileError(QStringLiteral("Plik „%1” jest uszkodzony.").arg(file), file);
}

} // namespace zetron
