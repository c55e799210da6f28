#pragma once
// SDL and its image and font libraries allocate through SDL_malloc, which the counting
// operator new does not see (the software renderer's copy path allocates there). A
// benchmark that calls CountSdlAllocations before any other SDL call counts them too.

namespace bench {

void CountSdlAllocations();
// SDL_malloc, SDL_calloc and SDL_realloc calls so far.
long SdlAllocations();

}  // namespace bench
