// Undo and redo over immutable states. The first state is never changed or dropped.
export class History {
    #states;
    #position = 0;
    #gesture = null;

    constructor(state) {
        this.#states = [state];
    }

    get current() {
        return this.#states[this.#position];
    }

    get canUndo() {
        return this.#position > 0;
    }

    get canRedo() {
        return this.#position < this.#states.length - 1;
    }

    // Consecutive states of one gesture (the keystrokes in a field, a run of nudges) make one step.
    push(state, gesture = null) {
        if (gesture === null || gesture !== this.#gesture) this.#position++;
        this.#states.length = this.#position;
        this.#states.push(state);
        this.#gesture = gesture;
    }

    // Completes the current step with something that was learnt after it was made.
    amend(state) {
        if (this.canUndo) this.#states[this.#position] = state;
    }

    undo() {
        if (this.canUndo) this.#position--;
        this.#gesture = null;
    }

    redo() {
        if (this.canRedo) this.#position++;
        this.#gesture = null;
    }
}
