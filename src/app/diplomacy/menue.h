// The trade entries of the foreign policy menu.
#pragma once

class QMenu;

namespace keltosar {

class Form1;

void handelMenue(Form1 &form, QMenu *aussen);

}  // namespace keltosar
