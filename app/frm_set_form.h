// The special call-sign table editors: frmSet_DX for Call_set_DX.txt and
// frmSet_JA for Call_set_JA.txt. One form serves both; the DX editor adds the
// entity fields, the fetch and the cty.dat menu.
#pragma once
#include "core/session_state.h"
#include "status/special_lookup.h"

// Opens the editor of `kind` non-modal, or brings it forward when it is open.
void OpenSetTableEditor(SessionState& state, vocab::EntityKind kind);
