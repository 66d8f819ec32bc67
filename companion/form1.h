// Form1: the companion's alarm window. It announces a coming good fishing day and owns the
// prediction icon of the notify area. Its controls and handlers come with the alarm.
#pragma once

#include "controls/form.h"

namespace quillwatch {

class Form1 : public Form {
public:
  Form1();
};

} // namespace quillwatch
