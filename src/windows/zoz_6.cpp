// Form6: the index table and the picture window.
#include "zoz_6.h"

namespace zetron {

TForm6::TForm6(Services& services)
    : Window(services, {QStringLiteral("Form6"), QSize(599, 490), WindowStyle::Frame::None, Qt::white, true, {}})
{
}

} // namespace zetron
