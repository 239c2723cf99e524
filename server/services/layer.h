// The guard of the server's services layer. Every header of server/services includes it, so
// that a source of a lower layer (the host and below) cannot include one: a layer
// depends only on the layers beneath it.
#pragma once

#if defined(CG_SERVER_LAYER) && CG_SERVER_LAYER < 3
#error "a lower server layer may not include a header of server/services"
#endif
