// Form6: the index table and the picture window.
#include "zoz_6.h"

namespace zetron {

TForm6::TForm6(Services& services)
    : Window(services, {.name = QStringLiteral("Form6"), .clientSize = QSize(599, 490), .background = Qt::white, .stayOnTop = true})
{
}

} // namespace zetron
