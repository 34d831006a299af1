// Choices that outlive the program. Local storage is spared when the cache is cleared.

export const recall = (key) => localStorage.getItem(`tessaly.${key}`);
export const remember = (key, value) => localStorage.setItem(`tessaly.${key}`, value);
