// The two display checks that can stop the guide at start.
#include "DisplayChecks.h"

#include <QtGlobal>

namespace zetron {

QSize scaledStartWindowSize(int logicalDpi)
{
    return QSize(qRound(kStartWindowSize.width() * logicalDpi / 96.0),
                 qRound(kStartWindowSize.height() * logicalDpi / 96.0));
}

bool dpiCheckFails(const QSize& startWindowSize)
{
    return startWindowSize.width() > 514 && startWindowSize.height() > 277;
}

bool screenTooSmall(const QSize& size)
{
    return (size.width() < 800 && size.height() < 600) || size.height() < 500;
}

} // namespace zetron
