/*
 * Resumes a coroutine one wait at a time and rethrows its failure.
 */
#include "platform/engine/sequence.h"

bool Sequence::Step() {
  if (!coroutine_ || coroutine_.done()) return false;
  coroutine_.resume();
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  return !coroutine_.done();
}
