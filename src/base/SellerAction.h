#pragma once
// The heroine's task kinds and one queued action of hers. The level turns a click into an action, the
// stations queue walks with them, and the heroine hands the task over to the level when she gets there.
// The same numbers are the think-bubble kinds of customers and stations.

enum ETaskKind {
  TASK_GIVE_GOODS = 0,
  TASK_TAKE_GOODS = 1,
  TASK_PUT_ON_STATION = 4,
  TASK_TAKE_ANIMAL = 5,
  TASK_PROCEDURE = 6,
  TASK_STYLE_FINISH = 7,
  TASK_TAKE_SHAMPOO = 11,
  TASK_TAKE_MONEY = 12,
  TASK_GOODS_ORDER = 13,
  TASK_FINISH_STYLE = 14,
  TASK_PUT_ON_STYLE_STATION = 15,
  TASK_HELP_STATION = 16,
  TASK_TAKE_ORDER = 17,
  TASK_WAKE_DOCTOR = 19
};

struct SSellerAction {
  int itemKind = -1;     // the fetch task done at the pick-up point (TASK_TAKE_GOODS ...); -1 none
  int itemId = -1;       // goods id 0..14, 0 for the shampoo
  int task = -1;         // carried out at the destination; -1 walks only
  int target = -1;       // customer group or station index, as the task reads it
  bool started = false;  // the item is in a hand (or the pet picked up)
  int pickPoint = 0;     // waypoint of the item; read only with an item
  int destPoint = 0;     // waypoint of the task
};
