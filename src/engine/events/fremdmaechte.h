// SPDX-License-Identifier: GPL-3.0-or-later
// The foreign powers: once a year, from the second year turn on, one of 27
// outcomes is drawn. Six run the secession step, four do nothing, and each
// of the other seventeen lets one foreign land turn against a random land on
// its realm's border: a land of Babylonia's realm brings a war declaration
// on Babylonia; any other land a war between two foreign realms, decided by
// formula, which may cost the defender the land.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// When the drawn land is a province, its overlord acts in its place; when
// that overlord is Babylonia, nothing happens that year. The target search
// draws until it finds a land outside the acting realm, and draws nothing
// when the realm's border holds no such land.
void Fremdmaechte(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
