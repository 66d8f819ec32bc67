#include "companion/form1.h"

namespace quillwatch {

Form1::Form1() : Form(QStringLiteral("Form1")) {}

} // namespace quillwatch
