#pragma once

// Registers the coin market's components for its templates.
void RegisterMarketComponents();
