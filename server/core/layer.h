// The guard of the server's core layer. Every header of server/core includes it, so
// that a source of a lower layer (the services and below) cannot include one: a layer
// depends only on the layers beneath it.
#pragma once

#if defined(CG_SERVER_LAYER) && CG_SERVER_LAYER < 4
#error "a lower server layer may not include a header of server/core"
#endif
