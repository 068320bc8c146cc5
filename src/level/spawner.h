#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"

// Drops a copy of its template from high above a random spot of the level, every
// `spawnTime` seconds for as long as it lives (the falling debris of the tunnels). The
// copies look after themselves: the template carries what moves and removes them.
class spawner : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> ObjectToSpawn;
  float spawnTime = 2;

  void start() override;
  gallows::Sequence Spawn();
};
