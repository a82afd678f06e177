// Record files opened for one user action.
#include "RecordFile.h"

#include "platform/FileError.h"
#include "platform/ProgramFolder.h"

namespace zetron::content {

namespace {

constexpr qsizetype kWindowBytes = 64 * 1024;

} // namespace

RecordFile::RecordFile(const QString& logicalPath, qsizetype recordSize)
    : m_logicalPath(logicalPath)
    , m_recordSize(recordSize)
    , m_file(resolvePath(logicalPath))
    , m_window(qMax(kWindowBytes / recordSize, qsizetype(1)) * recordSize, Qt::Uninitialized)
{
    Q_ASSERT(recordSize > 0);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError::cannotOpen(m_logicalPath);
    m_count = m_file.size() / m_recordSize;
}

QByteArrayView RecordFile::read(qsizetype index)
{
    if (index < 0 || index >= m_count)
        throw FileError::cannotRead(m_logicalPath);
    if (index < m_windowFirst || index >= m_windowFirst + m_windowCount) {
        m_windowCount = 0;
        if (!m_file.seek(index * m_recordSize))
            throw FileError::cannotRead(m_logicalPath);
        const qsizetype wanted = qMin(m_window.size(), (m_count - index) * m_recordSize);
        const qint64 got = m_file.read(m_window.data(), wanted);
        // A file that shrank since it was opened ends before the record: that is a read
        // error, never a record made up of what happened to be there.
        if (got < m_recordSize)
            throw FileError::cannotRead(m_logicalPath);
        m_windowFirst = index;
        m_windowCount = got / m_recordSize;
    }
    return QByteArrayView(m_window).sliced((index - m_windowFirst) * m_recordSize, m_recordSize);
}

void throwDamaged(const QString& logicalPath)
{
    throw FileError::damaged(logicalPath);
}

} // namespace zetron::content
