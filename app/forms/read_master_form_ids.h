// read_master: the progress window.
//
// Its caption, by which tests and tools find it while a build runs.
#pragma once

namespace read_master_form {

inline constexpr const char* kProgressCaption = " DX_qsos.csv 作成中　． ． ．";

}  // namespace read_master_form
