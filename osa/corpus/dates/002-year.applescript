year of (current date) ≥ 2024
