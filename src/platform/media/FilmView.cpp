// The rectangle of a window in which a film is drawn.
#include "FilmView.h"

#include <QPainter>

namespace zetron {

FilmView::FilmView(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("FilmView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FilmView::showFrame(const QImage& frame)
{
    m_frame = frame;
    m_fresh = true;
    if (isHidden())
        show();
    update();
}

void FilmView::clear()
{
    hide();
    m_frame = QImage();
    m_fresh = false;
}

void FilmView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The films of the era are drawn into their rectangle as they are, stretched where the
    // sizes differ, as the players of the time did.
    painter.drawImage(rect(), m_frame);
    if (std::exchange(m_fresh, false)) {
        ++m_painted;
        emit framePainted();
    }
}

} // namespace zetron
