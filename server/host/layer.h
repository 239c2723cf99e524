// The guard of the server's host layer. Every header of server/host includes it, so
// that a source of a lower layer (the store and its records and below) cannot include one: a layer
// depends only on the layers beneath it.
#pragma once

#if defined(CG_SERVER_LAYER) && CG_SERVER_LAYER < 2
#error "a lower server layer may not include a header of server/host"
#endif
