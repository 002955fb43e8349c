// What the shop needs of the prepared accounts.
#pragma once

// The prepared accounts own every event bundle; after this, on the device only, they own none.
void SellTheBundlesAgain();
