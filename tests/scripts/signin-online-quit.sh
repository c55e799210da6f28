#!/usr/bin/env bash
# An online reward pressed and the game quit with the Back key over its popup: nothing
# was paid, so at the next start the reward is still claimable, and its claim then pays
# its coins once.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
cat > first.tts <<'LINES'
sdk organic yes
wait 6
set player curOnlineRewardTimer 3600
tap UIMainAllButton/BtnSignIn
wait 0.3
tap UISignIn/OnlineRewards/TimeSlider/Reward2
wait 0.6
expect UISignIn/UIReceive/BG/txtCoinNum text x60
key back
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script first.tts > first.txt 2>&1 || { cat first.txt; exit 1; }
cat > second.tts <<'LINES'
sdk organic yes
wait 6
expect player coin 0
tap UIMainAllButton/BtnSignIn
wait 0.3
expect UISignIn/OnlineRewards/TimeSlider/Reward2 interactable true
tap UISignIn/OnlineRewards/TimeSlider/Reward2
wait 0.6
tap UISignIn/UIReceive/BG/BtnGet
expect player coin 60
waitfor UISignIn/UIReceive active false 3
key back
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script second.tts > second.txt 2>&1 || { cat second.txt; exit 1; }
cat > third.tts <<'LINES'
sdk organic yes
wait 6
expect player coin 60
tap UIMainAllButton/BtnSignIn
wait 0.3
expect UISignIn/OnlineRewards/TimeSlider/Reward2 interactable false
quit
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script third.tts > third.txt 2>&1 || { cat third.txt; exit 1; }
echo "online reward left over its popup by Back: claimable again, paid once: ok"
