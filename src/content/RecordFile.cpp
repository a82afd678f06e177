// Record files opened for one user action.
#include "RecordFile.h"

namespace zetron::content {

namespace {

constexpr qsizetype kWindowBytes = 64 * 1024;

} // namespace

RecordFile::RecordFile(const ContentFolder& folder, const QString& name, qsizetype recordSize)
    : m_recordSize(recordSize)
    , m_file(folder, name, ContentFile::Reads::Direct)
    , m_window(qMax(kWindowBytes / recordSize, qsizetype(1)) * recordSize, Qt::Uninitialized)
{
    Q_ASSERT(recordSize > 0);
    m_count = m_file.size() / m_recordSize;
}

QByteArrayView RecordFile::read(qsizetype index)
{
    if (index < 0 || index >= m_count)
        throw m_file.cannotRead();
    if (index < m_windowFirst || index >= m_windowFirst + m_windowCount) {
        m_windowCount = 0;
        m_file.seek(index * m_recordSize);
        const qsizetype wanted = qMin(m_window.size(), (m_count - index) * m_recordSize);
        const qint64 got = m_file.read(m_window.data(), wanted);
        // A file that shrank since it was opened ends before the record: that is a read
        // error, never a record made up of what happened to be there.
        if (got < m_recordSize)
            throw m_file.cannotRead();
        m_windowFirst = index;
        m_windowCount = got / m_recordSize;
    }
    return QByteArrayView(m_window).sliced((index - m_windowFirst) * m_recordSize, m_recordSize);
}

void throwDamaged(const QString& name)
{
    throw FileError::damaged(name);
}

} // namespace zetron::content
