/*
 * Effect settings for CameraFollow, whose LateUpdate acts only on Effect4 and Effect5.
 */
#pragma once

enum class CameraFollowEffects { Effect1 = 0, Effect2, Effect3, Effect4, Effect5, Effect6, Effect7, Effect8 };
