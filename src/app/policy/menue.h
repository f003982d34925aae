// The domestic policy menu: its entries and what each opens.
#pragma once

class QMenu;

namespace keltosar {

class Form1;

void innenpolitikMenue(Form1 &form, QMenu *innen);

}  // namespace keltosar
