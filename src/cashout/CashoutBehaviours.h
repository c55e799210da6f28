#pragma once
// The cash-out panels' behaviours (coin redemption, PayPal cash-out, the withdrawal
// records, the offers), registered by class name so that each panel's template finds its
// class. The game calls this once at start, through RegisterGameBehaviours; a new panel
// adds its line to it.
void RegisterCashoutBehaviours();
