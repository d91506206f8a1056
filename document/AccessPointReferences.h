#pragma once

class CMovrekDoc;

// The layout's devices name their access point by its number (0 and -1: none). The devices of
// the access point of the number go to the number given (-1: to none), so that none is left
// naming a number no access point has, which another one takes later.
void MoveLayoutDevices(const CMovrekDoc& document, int from, int to);
