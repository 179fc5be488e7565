// Temporary files that runs of this station left when they were killed before placing them
// (".~CHUL.$$$.<host-pid>.<random>", ".~SONG_PRT.JNL....", ".~YE....DBF...."): removed when the
// station starts, from its own folders and from the share's data folders.
#pragma once

namespace core {

class Session;

// The station folder and its SODBF and YEDBF, where only this station writes, lose every
// leftover; the share's VONTA, MADBF, YEDBF and SODBF lose those of ended processes of this
// machine (files::removeLeftoverTemporaries). Needs the data paths set; never throws.
// Returns how many files were removed.
int removeLeftoverTemporaryFiles(const Session& session);

} // namespace core
