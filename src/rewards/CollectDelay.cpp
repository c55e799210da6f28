/*
 * Counts a button's wait down in frame time and refills it once the button appears, so Keep
 * carries over only an unfinished wait.
 */
#include "rewards/CollectDelay.h"

#include "platform/ui/Element.h"

void CollectDelay::Shown() {
  button->SetActive(false);
  buttonShown = false;
}

void CollectDelay::Update(float dt) {
  if (buttonShown) return;
  delay -= dt;
  if (delay > 0) return;
  button->SetActive(true);
  delay = seconds;
  buttonShown = true;
}

void CollectDelay::Hidden() {
  if (onHide == OnHide::Keep) return;
  button->SetActive(false);
  delay = seconds;
}
