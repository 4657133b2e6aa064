#pragma once

#include <QString>

namespace BenchAlbums {

// An album of the given number of cards with every field filled, made once per size and
// kept for the run.
QString albumOf(int cards);

} // namespace BenchAlbums
