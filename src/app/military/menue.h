// The war's entries of the foreign policy menu: declarations, the war list,
// peace, the army and campaigns.
#pragma once

class QMenu;

namespace keltosar {

class Form1;

void kriegMenue(Form1 &form, QMenu *aussen);

}  // namespace keltosar
