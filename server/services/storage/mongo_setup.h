// `MongoSetup`: opening, binding and seeding the store, and the start-up reset of the stale
// marks (mongo_setup.cpp).
#pragma once

#include "server/services/layer.h"

#include "server/services/storage/mongo_store.h"

class MongoSetup : public virtual MongoStore {
  public:
    /// Opens the store, binds the 21 collections in their order, declares the
    /// indexes of the hot paths, seeds an empty database, then clears the stale online
    /// marks. Does nothing once open. Throws StoreError when the store cannot be opened.
    void InitilizeDatabase();
    /// When "0-ServerInformations" holds no document: one server-information document
    /// (client version and update link from the settings) and the four room types,
    /// all in one transaction. A room type whose id is already taken is left as it is.
    void SetServerInformationFirstTime();
    /// What a clean shutdown would have done, for a server that did not get one: every
    /// account marked online is set offline (-1) and every held computer-controlled
    /// account is freed (`inGame` 0). Only those records are rewritten.
    void ResetStaleMarks();
    /// Replaces every device id still stored as the id itself by its digest, so that
    /// a stored value is a credential's digest and never the credential.
    void DigestRawDeviceIds();

  private:
    void bindCollections();
    void declareIndexes();
};
